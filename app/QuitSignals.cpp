/*
 * Turns SIGINT and SIGTERM into a flag that the main loop can poll. The flag and the saved
 * handlers are shared by the whole file, so only one QuitSignals should live at a time.
 */
#include "QuitSignals.h"

#include <csignal>

namespace desktop {
namespace {

// The handler may interrupt any instruction; volatile sig_atomic_t is the type the language lets
// it write.
volatile std::sig_atomic_t quitRequested = 0;
struct sigaction previousInterrupt;
struct sigaction previousTerminate;

void RequestQuit(int) { quitRequested = 1; }

}  // namespace

QuitSignals::QuitSignals() {
    // Clears a request left over from an earlier object.
    quitRequested = 0;
    struct sigaction action {};
    action.sa_handler = RequestQuit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool QuitSignals::Requested() const { return quitRequested != 0; }

}  // namespace desktop
