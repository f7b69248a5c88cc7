#pragma once
// Private to the people's builders: the one skeleton every person shares (its
// joints, their names and the lengths between them), which the meshes, the rig
// and the motions are all made to fit.

#include "content/People.h"
#include "engine/render/MeshBuilder.h"

namespace content::people {

// Lengths in metres of the figure as built; a look template is shown at kSkinScale.
inline constexpr float kSkinScale = 0.94f;
inline constexpr float kThigh = 0.44f, kShin = 0.42f, kAnkle = 0.08f;
inline constexpr float kHipHeight = kThigh + kShin + kAnkle;
inline constexpr float kHipSpacing = 0.095f;   // from the middle to each hip joint
inline constexpr float kSpineRise = 0.04f;     // from the hips to the spine joint
inline constexpr float kShoulderRise = 0.45f;  // from the spine joint to the shoulders
inline constexpr float kShoulderSpacing = 0.19f;
inline constexpr float kNeckRise = 0.53f;  // from the spine joint to the head joint
inline constexpr float kUpperArm = 0.29f, kForearm = 0.26f;
inline constexpr float kHeadCentre = 0.13f, kHeadRadius = 0.11f;
// At rest the arms hang a little away from the body (a z turn, outwards) and bend a little at the elbow.
inline constexpr float kArmOut = 7, kElbow = -10;

// The joints, named by their paths below the animated root (motions bind to these).
namespace bone {
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kSpine = "Hips/Spine";
inline constexpr const char* kHead = "Hips/Spine/Head";
inline constexpr const char* kArmL = "Hips/Spine/Arm.L";
inline constexpr const char* kForearmL = "Hips/Spine/Arm.L/Forearm.L";
inline constexpr const char* kArmR = "Hips/Spine/Arm.R";
inline constexpr const char* kForearmR = "Hips/Spine/Arm.R/Forearm.R";
inline constexpr const char* kLegL = "Hips/Leg.L";
inline constexpr const char* kShinL = "Hips/Leg.L/Shin.L";
inline constexpr const char* kFootL = "Hips/Leg.L/Shin.L/Foot.L";
inline constexpr const char* kLegR = "Hips/Leg.R";
inline constexpr const char* kShinR = "Hips/Leg.R/Shin.R";
inline constexpr const char* kFootR = "Hips/Leg.R/Shin.R/Foot.R";
}  // namespace bone

// The parts of a figure, each hanging from its joint (limbs downwards along -y, the face towards +z).
struct BodyParts {
  engine::MeshBuilder pelvis, torso, head, upperArm, forearm, hand, thigh, shin, foot;
};
BodyParts BuildBody(const Look& look);

}  // namespace content::people
