#pragma once
// What an object implements to be run at one of the framework's points of the
// frame by GameLoop::Register(target), and what it implements to be disposed at quit.

namespace Orvane {

class IDisposable {
 public:
  virtual void Dispose() = 0;

 protected:
  ~IDisposable() = default;
};

namespace PlayerLoop {

// Both arguments are names, which parentheses would not leave a declaration.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ORVANE_LOOP_INTERFACE(Interface, Method) \
  class Interface {                              \
   public:                                       \
    virtual void Method() = 0;                   \
                                                 \
   protected:                                    \
    ~Interface() = default;                      \
  }
// NOLINTEND(bugprone-macro-parentheses)
ORVANE_LOOP_INTERFACE(IInitialize, OnInitialize);
ORVANE_LOOP_INTERFACE(IPostInitialize, OnPostInitialize);
ORVANE_LOOP_INTERFACE(IStart, OnStartup);
ORVANE_LOOP_INTERFACE(IPostStart, OnPostStartup);
ORVANE_LOOP_INTERFACE(IFixedUpdate, OnFixedUpdate);
ORVANE_LOOP_INTERFACE(IPostFixedUpdate, OnPostFixedUpdate);
ORVANE_LOOP_INTERFACE(IUpdate, OnUpdate);
ORVANE_LOOP_INTERFACE(IPostUpdate, OnPostUpdate);
ORVANE_LOOP_INTERFACE(ILateUpdate, OnLateUpdate);
ORVANE_LOOP_INTERFACE(IPostLateUpdate, OnPostLateUpdate);
#undef ORVANE_LOOP_INTERFACE

}  // namespace PlayerLoop
}  // namespace Orvane
