#include "stage_plans.h"

namespace {

constexpr PlanSection kStage1[] = {
    {60, "First squadrons"}, {1200, "Gunboats"}, {2100, "Tank fields"}, {3000, "Last run"},
};
constexpr PlanSection kStage2[] = {
    {60, "Outskirts"}, {900, "Crossroads"}, {1850, "Carrier convoy"}, {2800, "Gun line"},
    {3580, "Armour"}, {4520, "Last stand"}, {5900, "Plate field"},
};
constexpr PlanSection kStage3[] = {
    {60, "Open sea"}, {960, "Columns"}, {1960, "Spreaders"}, {2960, "Flagship"},
    {3800, "Hunters"}, {4980, "Pincer"}, {6000, "Storm"},
};
constexpr PlanSection kStage4[] = {
    {60, "Rush"}, {800, "Lanes"}, {1720, "Sweepers"}, {2620, "Turret gunships"}, {3600, "Armour column"},
    {4620, "Emplacement field"}, {5520, "Gunboat"}, {6520, "Crossfire"}, {7520, "Convoy"}, {8260, "Climb"},
};
constexpr PlanSection kStage5[] = {
    {60, "Shore"}, {780, "Launcher cars"}, {1900, "Nests"}, {2560, "Breaking ice"}, {3720, "Turning columns"},
    {4720, "Thaw"}, {5260, "Heavy tanks"}, {6520, "Crossfire"}, {7300, "Convoy"}, {8620, "Creeping front"},
    {9680, "Climb"},
};
constexpr PlanSection kStage6[] = {
    {60, "Approach"}, {960, "Deck guns"}, {2150, "Side entrants"}, {2920, "Spinner escort"},
    {4340, "Armour lanes"}, {5360, "Spiral gunships"}, {6360, "Batteries"}, {7180, "Fan gunships"},
    {8360, "Six-gun parade"}, {9360, "Twin spinners"}, {10520, "Gunship wing"}, {11560, "Deck assault"},
    {12920, "Rush"}, {13460, "Climb"},
};

template <int N>
constexpr StagePlan Plan(const PlanSection (&s)[N]) {
  static_assert(N <= PLAN_MAX_SECTIONS, "too many sections for the report");
  return {s, N};
}

constexpr StagePlan kPlans[] = {Plan(kStage1), Plan(kStage2), Plan(kStage3), Plan(kStage4), Plan(kStage5), Plan(kStage6)};

}  // namespace

const StagePlan& PlanOfStage(int stage) { return kPlans[stage < 1 ? 0 : (stage > 6 ? 5 : stage - 1)]; }

int PlanSectionAt(const StagePlan& plan, int frame) {
  int s = 0;
  while (s + 1 < plan.Count && frame >= plan.Sections[s + 1].From) ++s;
  return s;
}
