#pragma once
// Declares, inside a render component, the hooks and the slot by which it is
// registered with the renderer while it is enabled (see RenderWorld.h).

namespace engine {
template <class>
class Registry;
}  // namespace engine

#define ENGINE_RENDER_REGISTERED   \
 protected:                        \
  void Enabled() override;         \
  void Disabled() override;        \
                                   \
 private:                          \
  template <class>                 \
  friend class ::engine::Registry; \
  int renderSlot_ = -1;
