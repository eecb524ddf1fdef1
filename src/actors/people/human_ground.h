// A spawner: it places groups of people, and gives each its area.
#pragma once

#include <map>
#include <vector>

#include "actors/people/human.h"
#include "engine/assets/template.h"
#include "engine/base/per_run.h"

namespace velmarin {

class HumanGround : public Component {
 public:
  using Humans = std::vector<Ref<Human>>;

  struct GroundAndHuman {
    // The children of each of these are the corners of a polygon: where to walk, and where not to.
    Ref<Object> ground;
    Ref<Object> block;
    std::vector<Ref<Object>> additionBlock;
    // Everyone is born facing as it does: on the rim of the circle around it, or anywhere inside.
    Ref<Object> birthPosition;
    float birthRadius = 2;
    bool isInside = false;
    bool isEnemy = false;
    std::vector<HumanType> humen;
  };

  // The templates that have been needed so far, which stay loaded.
  static inline auto& handles = PerRun<std::map<HumanType, const Template*>>();

  std::vector<GroundAndHuman> groundAndHumens;
  // Creates all groups when it starts.
  bool isSetHumanAwake = true;
  // Some of them may be gone.
  Humans humanList;
  Ref<Object> humanRoot;

  // These return the new people, who have not started yet.
  virtual Humans SetAllHumans();
  // The group need not be one of its own. The birth circle lies in the birth point's frame, and `isEnemy`
  // only gives the people the enemy's colours.
  virtual Humans SetHuman(const GroundAndHuman& group);
  void SetAllHumanDisable();
  // Makes every group hostile.
  virtual void Init();

 protected:
  void OnStart() override;
  // Makes every group friendly, and everyone in it of one kind.
  void MakeAll(HumanType type);

 private:
  Human* CreateHuman(HumanType type, const GroundAndHuman& group, Object& container,
                     const std::function<Vec3()>& drawPlace);
};

}  // namespace velmarin
