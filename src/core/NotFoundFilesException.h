#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace Vexel {

// A configuration table file is missing.
class NotFoundFilesException : public std::runtime_error {
public:
    NotFoundFilesException();
    explicit NotFoundFilesException(const std::string& message);
    // Keeps the error that led to this one.
    NotFoundFilesException(const std::string& message, std::exception_ptr inner);

    const std::exception_ptr& Inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace Vexel
