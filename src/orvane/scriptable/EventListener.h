/*
 * Turns a channel's raise into the calls saved for it. ToggleRegistration registers the listener
 * and fills a map from channel id to entry index; OnEventRaised looks the channel up there and
 * picks one of three routes: at once, through a routine on an active node, or through a timer on
 * an inactive one. All three end in InvokeResponse. The map and the delayed routes hold indices
 * into `eventResponses`, so reordering that list while registered would pair a channel with
 * another entry's response.
 */
#pragma once
// The listener components' response logic, shared by every shape of channel:
// registration of the saved entries, the lookup of the entry for a raised
// channel, responses at once or after a delay, and the response log.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "orvane/scriptable/EventListenerBase.h"
#include "orvane/scriptable/Values.h"

namespace Orvane::Scriptable {

// One saved entry: the channel it answers and the authored calls it makes,
// after `delay` seconds or, for 0, inside the raise.
template <class Channel, class Response>
struct EventResponse {
  // Seconds; zero, a negative number or a not-a-number all mean an immediate response.
  float delay = 0;
  engine::Ref<Channel> scriptableEvent;
  Response response;

  // Gives null when no channel is set, which ToggleRegistration uses to skip the entry.
  Channel* GetChannel() const { return scriptableEvent.TryGet(); }
  BOOST_DESCRIBE_CLASS(EventResponse, (), (delay, scriptableEvent, response), (), ())
};

// How a family of listeners words its log lines.
enum class ListenerLines { Generic, NoParam, Query };

// Entry: a saved entry with `delay`, `response` and GetChannel().
template <ListenerLines Lines, class Channel, class Entry, class... Args>
class ResponseListener : public ChannelListener<Channel, Args...> {
  using Base = ChannelListener<Channel, Args...>;

 public:
  // The first entry that names a channel is the one used for it.
  std::vector<Entry> eventResponses;

  void OnEventRaised(Channel& channel, Args... args, bool debug) override;
  // Looks at the saved calls only and invokes none of them.
  bool ContainsCallToMethod(std::string_view methodName) const override;

 protected:
  ResponseListener() = default;
  void ToggleRegistration(bool toggle) override;

 private:
  void InvokeResponse(Channel& channel, const Entry& entry, const Args&... args, bool debug) const;
  // Takes the arguments by value, because the routine's frame must keep them after the raise has
  // returned.
  engine::Routine CrDelayInvokeResponse(engine::Ref<Channel> channel, size_t entry, Args... args, bool debug);
  void DelayInvokeResponseAsync(engine::Ref<Channel> channel, size_t entry, const Args&... args, bool debug);
  void Debug(const Channel& channel, const Entry& entry) const;
  std::string ContainsLine(std::string_view method, const Channel* channel) const;

  // Channel to the index of its entry: exactly the channels the listener is registered with.
  std::unordered_map<engine::ObjectId, size_t> dictionary_;

  ENGINE_CLASS(ResponseListener, Base, (eventResponses), (), ())
};

// Works through the entries as they stand now, so an entry removed or given another channel after
// registration is not withdrawn from its old one.
template <ListenerLines Lines, class Channel, class Entry, class... Args>
void ResponseListener<Lines, Channel, Entry, Args...>::ToggleRegistration(bool toggle) {
  for (size_t i = 0; i < eventResponses.size(); ++i) {
    Channel* channel = eventResponses[i].GetChannel();
    if (!channel) {
      if (toggle)
        engine::log::Warningf("Response {} of \"{}\" names no channel and is skipped", i, this->GetNode().Name());
    } else if (toggle) {
      channel->RegisterListener(*this);
      // try_emplace leaves an existing index alone. If entries 0 and 2 name the same channel, the
      // map keeps 0 and the response of entry 2 is not used.
      dictionary_.try_emplace(channel->Id(), i);
    } else {
      channel->UnregisterListener(*this);
      dictionary_.erase(channel->Id());
    }
  }
}

template <ListenerLines Lines, class Channel, class Entry, class... Args>
void ResponseListener<Lines, Channel, Entry, Args...>::OnEventRaised(Channel& channel, Args... args, bool debug) {
  auto found = dictionary_.find(channel.Id());
  // A raise from a channel that is not in the map is ignored, for instance when it was
  // unregistered earlier.
  if (found == dictionary_.end()) return;
  const Entry& entry = eventResponses[found->second];
  // Written as a negation so that a not-a-number delay, for which every comparison is false, also
  // answers at once. The routine is chosen only while the node is active, since it ends when the
  // node is deactivated; an inactive node needs the timer.
  if (!(entry.delay > 0))
    InvokeResponse(channel, entry, args..., debug);
  else if (this->GetNode().ActiveInHierarchy())
    engine::StartRoutine(this, CrDelayInvokeResponse(&channel, found->second, args..., debug));
  else
    DelayInvokeResponseAsync(&channel, found->second, args..., debug);
}

// The log line follows the response, so a response that throws leaves no line. On the immediate
// route the exception passes on to whoever raised the channel.
template <ListenerLines Lines, class Channel, class Entry, class... Args>
void ResponseListener<Lines, Channel, Entry, Args...>::InvokeResponse(Channel& channel, const Entry& entry,
                                                                      const Args&... args, bool debug) const {
  entry.response.Invoke(ResponseArg(args)...);
  if (debug) Debug(channel, entry);
}

// Game time; the routine ends unanswered with its node's deactivation or destruction.
template <ListenerLines Lines, class Channel, class Entry, class... Args>
engine::Routine ResponseListener<Lines, Channel, Entry, Args...>::CrDelayInvokeResponse(engine::Ref<Channel> channel,
                                                                                        size_t entry, Args... args,
                                                                                        bool debug) {
  co_await engine::WaitSeconds{eventResponses[entry].delay};
  // During the wait the channel may have been destroyed or the list shortened, so both are checked
  // again. The response is the one standing at that index now.
  if (Channel* raised = channel.TryGet(); raised && entry < eventResponses.size())
    InvokeResponse(*raised, eventResponses[entry], args..., debug);
}

// Real time in whole milliseconds; dropped once the listener unregisters or is gone.
template <ListenerLines Lines, class Channel, class Entry, class... Args>
void ResponseListener<Lines, Channel, Entry, Args...>::DelayInvokeResponseAsync(engine::Ref<Channel> channel,
                                                                                size_t entry, const Args&... args,
                                                                                bool debug) {
  // Fractions of a millisecond are cut off: 1.5 seconds gives 1500, while 0.0004 seconds gives 0
  // and still goes through the timer.
  float milliseconds = eventResponses[entry].delay * 1000.0f;
  // Caps the wait at about 12 days. The comparison comes before the cast because converting a
  // float beyond int's range is undefined.
  constexpr int kLongestWhole = std::numeric_limits<int>::max() / 2;
  constexpr auto kLongest = static_cast<float>(kLongestWhole);
  int wait = milliseconds < kLongest ? static_cast<int>(milliseconds) : static_cast<int>(kLongest);
  // The token is taken now and carried along, so that Unregister can cancel this wait later.
  engine::CancellationToken token = this->Cancellation().Token();
  // The continuation can outlive the listener, so it holds a Ref that is resolved again when the
  // time is up, not a bare `this`.
  engine::Ref<ResponseListener> self(this);
  engine::Delay(static_cast<float>(wait) / 1000.0f, true, token)
      .ContinueWith([self, channel, entry, token, debug, args...] {
        ResponseListener* listener = self.TryGet();
        Channel* raised = channel.TryGet();
        // The token is tested before the response because unregistering leaves the listener object
        // alive, and the Ref alone would not reveal it.
        if (token.IsCancellationRequested() || !listener || !raised || entry >= listener->eventResponses.size()) return;
        // The raise returned long ago and no caller is left to receive an exception, so it is
        // logged here with the listener's name.
        try {
          listener->InvokeResponse(*raised, listener->eventResponses[entry], args..., debug);
        } catch (const std::exception& e) {
          engine::log::Errorf("{} in a delayed response of \"{}\": {}", typeid(e).name(), listener->GetNode().Name(),
                              e.what());
        }
      });
}

// Writes one line per saved call of the entry; an entry without saved calls logs nothing.
template <ListenerLines Lines, class Channel, class Entry, class... Args>
void ResponseListener<Lines, Channel, Entry, Args...>::Debug(const Channel& channel, const Entry& entry) const {
  for (size_t i = 0; i < entry.response.PersistentCount(); ++i) {
    const engine::PersistentCall& call = entry.response.Persistent(i);
    std::string target = ObjectName(call.target.TryGet()) + "." + call.method + "()";
    if constexpr (Lines == ListenerLines::NoParam)
      engine::log::Message("<color=#f75369>[Event] " + channel.Name() + " => </color>" + target);
    else
      engine::log::Message(kEventTag + channel.Name() + " => " + target);
  }
}

// Names must match in full: a search for Open does not find OpenDoor. The search goes on after a
// hit, so each matching entry gets its own line.
template <ListenerLines Lines, class Channel, class Entry, class... Args>
bool ResponseListener<Lines, Channel, Entry, Args...>::ContainsCallToMethod(std::string_view methodName) const {
  bool result = false;
  for (const Entry& entry : eventResponses)
    for (size_t i = 0; i < entry.response.PersistentCount(); ++i)
      if (entry.response.Persistent(i).method == methodName) {
        engine::log::Message(ContainsLine(methodName, entry.GetChannel()));
        result = true;
        // One line per entry is enough, even when it calls the method twice.
        break;
      }
  return result;
}

template <ListenerLines Lines, class Channel, class Entry, class... Args>
std::string ResponseListener<Lines, Channel, Entry, Args...>::ContainsLine(std::string_view method,
                                                                           const Channel* channel) const {
  std::string called = "<color=#f75369>" + std::string(method) + "()</color>";
  std::string name = ObjectName(channel);
  if constexpr (Lines == ListenerLines::NoParam)
    return called + " is called by the event: <color=#f75369>" + name + "</color>";
  else if constexpr (Lines == ListenerLines::Query)
    return called + " is called by: <color=#f75369>[Event] " + name + "</color>";
  else
    return called + " is called by: <color=#f75369>[Event]</color> " + name;
}

}  // namespace Orvane::Scriptable
