#pragma once
// The base of the listener components, which answer the raises of channel
// assets with responses set by the author. The binding decides when a listener
// is registered with its channels; unregistering also ends its delayed responses
// that wait on a timer.

#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Orvane::Scriptable {

inline constexpr const char* kEventTag = "<color=#f75369>[Event] </color>";

class EventListenerBase : public engine::Component {
 public:
  enum class Binding : int32_t {
    UNTIL_DESTROY = 0,  // registered from wake to destruction
    UNTIL_DISABLE = 1,  // registered while enabled
  };

  // Whether a response calls a method of that name (exactly), writing a line for each entry that does.
  virtual bool ContainsCallToMethod(std::string_view methodName) const = 0;

  Binding binding = Binding::UNTIL_DESTROY;
  // Hides the listener's own object once it has woken.
  bool disableAfterSubscribing = false;

 protected:
  EventListenerBase() = default;

  // Registers with (true) or unregisters from (false) the channels of every entry.
  virtual void ToggleRegistration(bool toggle) = 0;
  // Ends the responses that wait on a timer; it stays cancelled.
  const engine::CancellationTokenSource& Cancellation() const { return cancellationTokenSource; }

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

 private:
  void Unregister();

  engine::CancellationTokenSource cancellationTokenSource;

  ENGINE_CLASS(EventListenerBase, engine::Component, (binding, disableAfterSubscribing), (), ())
};

// What a channel calls on the listeners registered with it.
template <class Channel, class... Args>
class ChannelListener : public EventListenerBase {
 public:
  virtual void OnEventRaised(Channel& channel, Args... args, bool debug) = 0;

 protected:
  ChannelListener() = default;
  ENGINE_CLASS_NOFIELDS(ChannelListener, EventListenerBase)
};

}  // namespace Orvane::Scriptable
