// The sections of each stage's plan, as its timeline's notes name them:
// the stage report measures the stand-in section by section. Keep in step
// with the plans at the top of the timelines.
#pragma once

enum { PLAN_MAX_SECTIONS = 16 };

struct PlanSection {
  int From;          // first timeline frame of the section (it runs to the next)
  const char* Name;
};

struct StagePlan {
  const PlanSection* Sections;
  int Count;
};

// Stage 1..6.
const StagePlan& PlanOfStage(int stage);

// The section of a stage's plan that a timeline frame falls in (frames before
// the first section count in it).
int PlanSectionAt(const StagePlan& plan, int frame);
