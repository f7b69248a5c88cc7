#pragma once
// A publish-and-subscribe bus per event type: registered bindings, one-shot
// callbacks for the next event, and awaiters that turn the next event into a task.
// Event types derive from IEvent. Main thread only; no locks.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace Orvane {

// The marker of event value types.
struct IEvent {};

class EventBusUtility;
template <class T>
class EventBus;

// Bindings stay where the bus can find them: they are neither copied nor moved,
// and one that is destroyed leaves its bus.
template <class T>
class EventBinding {
 public:
  using Handler = engine::Callback<const T&>;
  using NoArgHandler = engine::Callback<>;

  // Each registers with the bus at once.
  EventBinding(Handler onEvent) { Start(std::move(onEvent), {}); }  // NOLINT(google-explicit-constructor)
  // NOLINTNEXTLINE(google-explicit-constructor)
  EventBinding(NoArgHandler onEventNoArgs) { Start({}, std::move(onEventNoArgs)); }
  EventBinding(const EventBinding&) = delete;
  EventBinding& operator=(const EventBinding&) = delete;
  virtual ~EventBinding() { EventBus<T>::Unregister(*this); }

  // Ordered; duplicates are kept; removal takes the last equal one.
  void Add(Handler handler) { onEvent_.Add(std::move(handler)); }
  void Remove(const Handler& handler) { onEvent_.Remove(handler); }
  void Add(NoArgHandler handler) { onEventNoArgs_.Add(std::move(handler)); }
  void Remove(const NoArgHandler& handler) { onEventNoArgs_.Remove(handler); }

  bool Listen() const { return listen_; }
  // A change registers the binding with its bus (at the end) or unregisters it.
  void SetListen(bool listen) {
    if (listen == listen_) return;
    listen ? EventBus<T>::Register(*this) : EventBus<T>::Unregister(*this);
    listen_ = listen;
  }
  bool Registered() const { return internalIndex_ != -1; }
  // The binding's slot in its bus, -1 while not registered.
  int InternalIndex() const { return internalIndex_; }
  void SetInternalIndex(int index) { internalIndex_ = index; }

 protected:
  EventBinding() { Start({}, {}); }

 private:
  friend class EventBus<T>;
  void Start(Handler onEvent, NoArgHandler onEventNoArgs) {
    if (onEvent) onEvent_.Add(std::move(onEvent));
    if (onEventNoArgs) onEventNoArgs_.Add(std::move(onEventNoArgs));
    SetListen(true);
  }

  int internalIndex_ = -1;
  bool listen_ = false;
  engine::Event<const T&> onEvent_;
  engine::Event<> onEventNoArgs_;
};

template <class T>
class EventBus {
  static_assert(std::is_base_of_v<IEvent, T>, "an event type derives from IEvent");

 public:
  EventBus() = delete;

  struct Callback {
    std::function<void()> onEventNoArg;
    std::function<void(const T&)> onEvent;
  };

  // Turns the first event raised after it was handed out into its task.
  class Awaiter final : public EventBinding<T> {
   public:
    engine::Task<T> Async() const { return tcs_.GetTask(); }

   private:
    friend class EventBus<T>;
    Awaiter() {
      this->Add(engine::Callback<const T&>::Function(nullptr, [this](const T& e) { Arrived(e); }));
    }
    void Arm() {
      tcs_ = {};
      armedAt_ = State().raises;
      waiting_ = true;
      if (!this->Registered()) EventBus<T>::Register(*this);  // a Clear dropped it
    }
    void Arrived(const T& event) {
      if (!waiting_ || State().raises == armedAt_) return;  // not for an event raised before it was handed out
      waiting_ = false;
      engine::TaskCompletionSource<T> tcs = tcs_;
      ReleaseAwaiter(*this);
      tcs.TrySetResult(event);
    }
    engine::TaskCompletionSource<T> tcs_;
    long armedAt_ = 0;
    bool waiting_ = false;
  };

  // Ignored when registered already; the array doubles when full.
  static void Register(EventBinding<T>& binding) {
    if (binding.Registered()) return;
    auto& s = State();
    if (s.count == static_cast<int>(s.bindings.size())) s.bindings.resize(s.bindings.size() * 2);
    binding.SetInternalIndex(s.count);
    s.bindings[static_cast<size_t>(s.count++)] = &binding;
  }
  // The last binding takes the removed one's slot, so the order is not kept.
  static void Unregister(EventBinding<T>& binding) {
    const int i = binding.InternalIndex();
    if (i == -1) return;
    auto& s = State();
    if (i >= s.count || s.bindings[static_cast<size_t>(i)] != &binding) return;
    const auto last = static_cast<size_t>(s.count - 1);
    if (static_cast<size_t>(i) != last) {
      s.bindings[static_cast<size_t>(i)] = s.bindings[last];
      s.bindings[static_cast<size_t>(i)]->SetInternalIndex(i);
    }
    s.bindings[last] = nullptr;
    binding.SetInternalIndex(-1);
    --s.count;
  }

  // A missing callable is ignored.
  static void AddCallback(std::function<void()> callback) {
    if (callback) State().callbacks.push_back({std::move(callback), {}});
  }
  static void AddCallback(std::function<void(const T&)> callback) {
    if (callback) State().callbacks.push_back({{}, std::move(callback)});
  }

  // Calls every registered binding, then the one-shot callbacks (with those added
  // meanwhile), then drops the callbacks. A throw ends the raise and keeps them.
  static void Raise(const T& event = T{}) {
    auto& s = State();
    ++s.raises;
    for (int i = 0; i < s.count; ++i) {
      EventBinding<T>& binding = *s.bindings[static_cast<size_t>(i)];
      // Copies: a handler may change or destroy its own binding.
      engine::Event<const T&> onEvent = binding.onEvent_;
      engine::Event<> onEventNoArgs = binding.onEventNoArgs_;
      onEvent.Invoke(event);
      onEventNoArgs.Invoke();
    }
    for (size_t i = 0; i < s.callbacks.size(); ++i) {
      Callback callback = s.callbacks[i];
      if (callback.onEvent) callback.onEvent(event);
      if (callback.onEventNoArg) callback.onEventNoArg();
    }
    s.callbacks.clear();
  }

  static std::string GetDebugInfoString() {
    const auto& s = State();
    return fmt::format("Bindings: {} BufferSize: {}\nCallbacks: {}", s.count, s.bindings.size(), s.callbacks.size());
  }

  // A used awaiter from the pool, or a new one; ready for the next event.
  static Awaiter& GetAwaiter() {
    auto& s = State();
    Awaiter* awaiter;
    if (s.pool.empty()) {
      s.awaiters.push_back(std::unique_ptr<Awaiter>(new Awaiter()));
      awaiter = s.awaiters.back().get();
    } else {
      awaiter = s.pool.back();
      s.pool.pop_back();
    }
    awaiter->Arm();
    return *awaiter;
  }

 private:
  friend class EventBusUtility;
  static constexpr size_t kInitialSize = 64;

  // Drops every binding (each stays willing to listen) and every callback.
  static void Clear() {
    auto& s = State();
    for (int i = 0; i < s.count; ++i) {
      s.bindings[static_cast<size_t>(i)]->SetInternalIndex(-1);
      s.bindings[static_cast<size_t>(i)] = nullptr;
    }
    s.callbacks.clear();
    s.count = 0;
  }
  static void ReleaseAwaiter(Awaiter& awaiter) { State().pool.push_back(&awaiter); }

  struct Statics {
    // At exit the bindings still registered let go first, so none looks back in here.
    ~Statics() {
      for (int i = 0; i < count; ++i) bindings[static_cast<size_t>(i)]->SetInternalIndex(-1);
    }
    std::vector<EventBinding<T>*> bindings = std::vector<EventBinding<T>*>(kInitialSize);
    std::vector<Callback> callbacks;
    int count = 0;
    long raises = 0;
    // Every awaiter made, and those ready for reuse; declared last, so the
    // awaiters leave the bindings before those go.
    std::vector<std::unique_ptr<Awaiter>> awaiters;
    std::vector<Awaiter*> pool;
  };
  static Statics& State() {
    static Statics statics;
    return statics;
  }
};

}  // namespace Orvane
