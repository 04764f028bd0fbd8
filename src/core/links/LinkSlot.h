#pragma once

namespace Vexel {

// Where a lower layer reaches a subsystem: the service that subsystem installed, or an
// inert default that does nothing until it does. A link class derives from LinkSlot<itself> and
// gives every operation a default body.
template <class Link>
class LinkSlot {
public:
    static Link& Get() { return installed_ ? *installed_ : Inert(); }
    // Whether a service is installed (a test's recording one, for instance).
    static bool IsInstalled() { return installed_ != nullptr; }
    // The neighbour installs its service for as long as it exists; none restores the default.
    static void Install(Link* service) { installed_ = service; }

    // Installs a service for the lifetime of the scope and then restores the previous one.
    class Scoped {
    public:
        explicit Scoped(Link& service) : previous_(installed_) { installed_ = &service; }
        ~Scoped() { installed_ = previous_; }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        Link* previous_;
    };

private:
    static Link& Inert() {
        static Link inert;
        return inert;
    }
    static inline Link* installed_ = nullptr;
};

}  // namespace Vexel
