/*
 * Turns positions into whole-degree headings and headings into velocities, and steps one heading
 * toward another; results wrap to 0..359 because PolarToVector uses them directly as table
 * indexes.
 */
#include "field/angles.h"

#include <cmath>

#include "field/player.h"

int NormalizeAngle(int angle) { return ((angle % 360) + 360) % 360; }

int AngleBetween(int x, int y) {
  const double dx = static_cast<double>(PlayerState.X - x);
  const double dy = static_cast<double>(PlayerState.Y - y);
  const double a = std::atan2(dy, dx) * 180.0 / 3.1415 + 0.5;
  return NormalizeAngle(static_cast<int>(a));
}

void PolarToVector(int speed, int angle, int& x, int& y) {
  x = speed * TrigTable[angle] / 100;
  y = speed * TrigTable[360 + angle] / 100;
}

int TurnToward(int current, int target, int step) {
  if (current == 0 && target > step) current = 360;
  const int d = target - current;
  if (d == 0) return current;
  int s = step;
  if (d > 180) s = -s;
  if (d < -180) s = -s;
  const int h = s / 2;
  if (d > h) current += s;
  if (d < -h) current -= s;
  if (current == 0) return 0;
  // Snapping can eat part of a step: 92 toward 270 by 10 reaches 102, then lands on 100.
  current = (current / s) * s;
  return NormalizeAngle(current);
}

double DegreesToDrawAngle(int degrees) { return degrees * 3.1415 / 180; }
