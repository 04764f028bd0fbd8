#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace Vexel {

// A lookup key has no row in its configuration table (or in the player's saved state).
class NotFoundKeyException : public std::runtime_error {
public:
    NotFoundKeyException();
    explicit NotFoundKeyException(const std::string& message);
    // Keeps the error that led to this one.
    NotFoundKeyException(const std::string& message, std::exception_ptr inner);

    const std::exception_ptr& Inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace Vexel
