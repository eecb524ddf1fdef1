/*
 * Assembles a figure as a tree of named joints, hangs meshes on them and adds the animator last.
 * People and the angler go through AddLimbs and then Wear, which reaches the head, hands and body
 * through the references that AddLimbs has just set; a cannon takes AddCannon instead. The
 * animation graphs find the joints by their names in this tree. Team colour is written into the
 * renderers that exist at that moment.
 */
#include "content/people/figure.h"

#include "content/palette.h"
#include "content/people/figure_models.h"
#include "content/people/outfits.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

Object& AddPart(Object& parent, const char* name, Vec3 joint, const Mesh& mesh = {}) {
  Object& part = parent.AddChild(name, joint);
  if (mesh) part.Add<MeshRenderer>(mesh);
  return part;
}

// An empty mesh changes nothing, so a part keeps what it showed before.
void ShowOn(Object& part, const Mesh& mesh) {
  if (mesh) part.GetOrAdd<MeshRenderer>().mesh = mesh;
}

}  // namespace

void Figure::SetEnemy(bool isEnemy) { SetTeamColor(isEnemy ? palette::kEnemy : palette::kFriend); }

void Figure::DressAsVillager(int variant) {
  villagerVariant = variant;
  // Wear ends by setting the outfit's cloth colour, so dressing replaces a colour set earlier
  // through SetEnemy.
  Wear(VillagerOutfit(variant));
}

Figure& Figure::Build(Object& owner, HumanType type) {
  Figure& figure = owner.AddChild("Figure").Add<Figure>();
  if (type == HumanType::Cannon) {
    figure.AddCannon();
    figure.animator = figure.object.Add<Animator>(CannonAnimations());
    return figure;
  }
  const Outfit outfit = OutfitOf(type);
  figure.AddLimbs();
  figure.Wear(outfit);
  figure.animator = figure.object.Add<Animator>(PersonAnimations(outfit.bearing));
  return figure;
}

Figure& Figure::BuildAngler(Object& owner) {
  Figure& figure = owner.AddChild("Figure").Add<Figure>();
  figure.AddLimbs();
  figure.Wear(AnglerOutfit());
  // The rod hangs from the figure, not from a hand, so it keeps still while the body moves.
  AddPart(figure.object, "Rod", kZero, models::FishingRod());
  figure.animator = figure.object.Add<Animator>(AnglerAnimations());
  return figure;
}

// A crowd that is made in one frame must not breathe and look around in step.
void Figure::OnStart() {
  // At x = 2, z = 1 the sum is 0.74 + 0.61 = 1.35, which gives a phase of 0.35. Height has no
  // influence.
  constexpr Vec3 kPhasePerUnit{0.37f, 0, 0.61f};
  // A figure already sent into another state must not be thrown back to idle.
  if (animator->CurrentState() != kIdle || animator->IsInTransition()) return;
  animator->Play(kIdle, glm::fract(Dot(object.Position(), kPhasePerUnit)));
}

void Figure::AddLimbs() {
  root = object.AddChild("Root");
  AddPart(*root, "LeftLeg", OnLeft(kHip), models::PersonLeg());
  AddPart(*root, "RightLeg", kHip, models::PersonLeg());
  Object& body = root->AddChild("Body", kWaist);
  head = body.AddChild("Head", kNeck);
  leftHand = AddPart(body, "LeftArm", OnLeft(kShoulder), models::PersonArm()).AddChild("Hand", kHand);
  rightHand = AddPart(body, "RightArm", kShoulder, models::PersonArm()).AddChild("Hand", kHand);
}

void Figure::AddCannon() {
  AddPart(object, "Platform", kZero, models::CannonPlatform());
  root = object.AddChild("Root");
  AddPart(*root, "Carriage", kZero, models::CannonCarriage());
  head = root->AddChild("Head", models::kCannonPivot);
  AddPart(*head, "Barrel", kZero, models::CannonBarrel());
  muzzle = head->AddChild("Muzzle", models::kCannonMuzzle);
  // Comes last, since the colour reaches only renderers that have been added.
  SetEnemy(true);
}

void Figure::Wear(const Outfit& outfit) {
  ShowOn(*head, outfit.head);
  ShowOn(root->At("Body"), outfit.body);
  ShowOn(*leftHand, outfit.leftHand);
  ShowOn(*rightHand, outfit.rightHand);
  SetTeamColor(outfit.cloth);
}

void Figure::SetTeamColor(Color color) {
  for (MeshRenderer* part : object.GetAllInChildren<MeshRenderer>()) part->material.teamColor = color;
}

}  // namespace velmarin
