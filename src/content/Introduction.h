#pragma once
// The screens of a session's start and the introduction of the first session.

namespace game {
class InputManager;
class SceneReferences;
}  // namespace game

namespace content {

// The loading screen, the language picker, the greeting, the tips and the introduction that runs them.
void BuildIntroduction(game::SceneReferences& refs, game::InputManager& input);

// The objective panel of the HUD and the chain of objectives from assets/store/objectives.json.
void BuildObjectiveChain(game::SceneReferences& refs);

}  // namespace content
