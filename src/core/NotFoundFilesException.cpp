/*
 * Builds the exception from a fixed text, a message, or a message with its cause.
 */
#include "core/NotFoundFilesException.h"

#include <utility>

namespace Vexel {

NotFoundFilesException::NotFoundFilesException() : std::runtime_error("NotFoundFilesException") {}

NotFoundFilesException::NotFoundFilesException(const std::string& message) : std::runtime_error(message) {}

// The other constructors leave Inner() null, so test it before rethrowing.
NotFoundFilesException::NotFoundFilesException(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), inner_(std::move(inner)) {}

}  // namespace Vexel
