/*
 * Sends each line to standard error and to one replaceable sink, both settings shared across the
 * process. The level helpers all go through Write, and LogCapture installs itself as the sink and
 * later puts the old one back.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {
std::mutex logMutex;
Log::Sink currentSink;
bool echoToStderr = true;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // Copied under the lock but called after its release, so a sink may itself log or replace the
    // sink without deadlock.
    Sink sink;
    bool echo;
    {
        std::lock_guard lock(logMutex);
        sink = currentSink;
        echo = echoToStderr;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    if (echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    if (sink) sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(logMutex);
    std::swap(currentSink, sink);
    return sink;
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(logMutex);
    echoToStderr = echo;
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay in place while installed.
    previous_ = Log::SetSink([this](LogLevel, std::string_view line) {
        text_.append(line);
        text_.push_back('\n');
    });
}

// Nested captures must end in reverse order, or an outdated sink is put back.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

}  // namespace platform
