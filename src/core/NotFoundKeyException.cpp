/*
 * Builds the exception from a fixed text, a message, or a message with its cause.
 */
#include "core/NotFoundKeyException.h"

#include <utility>

namespace Vexel {

NotFoundKeyException::NotFoundKeyException() : std::runtime_error("NotFoundKeyException") {}

NotFoundKeyException::NotFoundKeyException(const std::string& message) : std::runtime_error(message) {}

// Only this constructor can set Inner(); otherwise it is null.
NotFoundKeyException::NotFoundKeyException(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), inner_(std::move(inner)) {}

}  // namespace Vexel
