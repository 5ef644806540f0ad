// What forms and controls have in common: a name, and events that tell the handler
// which component raised them.
#pragma once

#include <functional>
#include <string>

namespace ui {

class Component {
  public:
    virtual ~Component() = default;
    const std::string& name() const { return name_; }

  protected:
    void setName(std::string name) { name_ = std::move(name); }

  private:
    std::string name_;
};

// An event handler; an unassigned event is skipped.
using Event = std::function<void(Component& sender)>;

// An event bound to a form's handler method, e.g. bind(this, &TSCRSetup::btnOKClick): the
// one way forms and components assign their handlers.
template <typename Owner>
Event bind(Owner* owner, void (Owner::*handler)(Component&)) {
    return [owner, handler](Component& sender) { (owner->*handler)(sender); };
}

inline void raise(const Event& event, Component& sender) {
    if (event) event(sender);
}

}  // namespace ui
