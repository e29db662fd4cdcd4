/*
 * Prepares what placed animals need beyond their body: patrol targets on the ground, a stag's hit
 * zones and a bird's falling clip. The two wiring functions look components up on a body that is
 * already built, so they must run after its zones and clip player are attached. Patrol areas stand
 * apart and need just the ground.
 */
#include "scenes/animal_placing.h"

#include <memory>

#include "platform/anim/anim.h"
#include "player/hit_body.h"
#include "player/hit_head.h"

namespace game {

using namespace platform;

Transform* PlacePatrolArea(const std::string& name, const HuntingGround& ground, Vector2 at,
                           const Vector2 (&offsets)[3], float lift) {
  Transform* area = PlaceMarker(name, ground.Ground(at.x, at.y), nullptr);
  for (int i = 0; i < 3; ++i) {
    const std::string tag = "target" + std::to_string(i + 1);
    Transform* t = PlaceMarker(name + " " + tag, ground.Ground(at.x + offsets[i].x, at.y + offsets[i].y), area);
    t->SetPosition(t->position() + Vector3(0, lift, 0));
    t->gameObject()->tag = tag;
  }
  return area;
}

void WireStagZones(StagZones& stag, GameObject& body) {
  stag.bodyhit = body.GetComponent<Hit_Body>();
  stag.headhit = body.GetComponentInChildren<Hit_Head>();
  stag.labelobject = MakeKillLabelPrefab();
}

void ReadyBirdFall(BirdFall& bird, GameObject& body) {
  bird.myobject = &body;
  // Without a clip player or a "falling" clip, falltogroud keeps its earlier value.
  if (auto* clips = body.GetComponent<Animation>())
    if (const AnimationClip* falling = clips->GetClip("falling"))
      bird.falltogroud = std::make_shared<AnimationClip>(*falling);
}

}  // namespace game
