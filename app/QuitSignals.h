#pragma once

namespace desktop {

// SIGINT and SIGTERM ask the program to quit; the main loop polls the request and quits through
// the game's destruction save. The previous handlers come back when the object goes.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Requested() const;
};

}  // namespace desktop
