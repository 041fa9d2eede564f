#pragma once
// The one installed implementation of an interface that game code reaches
// without owning it (the panel opener, the lobby's page switcher).
// `class IThing : public Installable<IThing>` gives IThing::Install / Current.
namespace wg {

template <class Interface>
class Installable {
public:
    // Non-owning: an implementation installs itself and reinstalls the
    // previous one (usually null) before it dies. Returns the previous one.
    static Interface* Install(Interface* next) {
        Interface* previous = installed_;
        installed_ = next;
        return previous;
    }
    static Interface* Current() { return installed_; }

private:
    static inline Interface* installed_ = nullptr;
};

}  // namespace wg
