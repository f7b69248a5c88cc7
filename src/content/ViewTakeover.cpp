/*
 * Moves the main camera's tag to its own node when enabled, and back to the remembered camera when
 * disabled, if that still exists.
 */
#include "content/ViewTakeover.h"

#include "engine/scene/Node.h"

namespace content {

void ViewTakeover::Enabled() {
  engine::Camera* main = engine::Camera::Main();
  // Were this node's own camera remembered, Disabled would give the tag straight back to it.
  if (main && &main->GetNode() != &GetNode()) {
    previous_ = main;
    main->GetNode().SetTag("Untagged");
  }
  GetNode().SetTag(kMainTag);
}

void ViewTakeover::Disabled() {
  GetNode().SetTag("Untagged");
  if (engine::Camera* main = previous_.TryGet()) main->GetNode().SetTag(kMainTag);
  previous_ = nullptr;
}

}  // namespace content
