/*
 * Runs Xvfb as a child process for the length of the test program. The child reports its display
 * number through a pipe; the parent blocks until that line arrives, then points DISPLAY at it.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace apptest {

void VirtualDisplay::SetUp() {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    server_ = fork();
    ASSERT_GE(server_, 0);
    if (server_ == 0) {
        // The server picks a free display number and writes it to the pipe once it accepts clients.
        close(ready[0]);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only if exec fails; _exit skips the exit handlers copied from the parent.
        _exit(127);
    }
    // With this end left open, the read below would never see end of file if the child exits
    // early.
    close(ready[1]);
    std::string number;
    char c;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start (scripts/deps xvfb installs it)";
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

void VirtualDisplay::TearDown() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = -1;
}

}  // namespace apptest
