/*
 * Holds the fixed table of world-overview places and the regions that group them for display. Each
 * region names a contiguous, inclusive run of 1-based location numbers, so its places are
 * kWorldPlaces[firstLocation - 1] through kWorldPlaces[lastLocation - 1]. The regions are listed
 * in display order, not in location order: Central America (76..78) comes fourth.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/real.h"

namespace kv::engine {

// Sizes both the place table and WorldData, so adding a place means changing this count, the table
// and any region bound that must take it in.
inline constexpr int kWorldLocationCount = 78;

// A fixed place of the world overview, degrees: latitude north positive, longitude WEST
// positive.
struct WorldPlace {
  Real latitude;
  // West positive, so places east of Greenwich carry negative longitudes, while location 23 at
  // {52, 2} lies just west of it.
  Real longitude;
};

// Locations 1..78 at indices 0..77.
inline constexpr std::array<WorldPlace, kWorldLocationCount> kWorldPlaces{{
    {45, 70},      {38, 78},      {28, 82},       {34, 87},         {42, 84},         // 1-5
    {30, 96},      {38, 91},      {45, 94},       {45, 103},        {36, 102},        // 6-10
    {35, 107},     {36, 120},     {49, 122},      {50, 110},        {40.8L, 111.7L},  // 11-15
    {48, -34},     {46, -22},     {56, -38},      {54, -22},        {52.5L, -27},     // 16-20
    {43, -14},     {39, 4},       {52, 2},        {52, -14},        {42, -7.5L},      // 21-25
    {60, -10},     {65, -23},     {56, -13},      {61, -25},        {64, -15},        // 26-30
    {36, -139.5L}, {35, -127},    {40, -126},     {32, -131},       {40, -141},       // 31-35
    {-37, -145},   {-45, -170},   {-36, -175},    {-22.5L, -145},   {-32, -117},      // 36-40
    {-35, 59},     {-12, 76},     {-1, 50},       {10, 67},         {-10, 60},        // 41-45
    {14, 61},      {18, 67},      {20, 75.5L},    {17, 62.5L},      {12, 62},         // 46-50
    {-26, -28},    {-33.5L, -18}, {-15.5L, -31},  {-21.5L, -55},    {-15, -51},       // 51-55
    {23, -113},    {15, -121},    {2, -103},      {13.3L, -100.7L}, {22.5L, -96},     // 56-60
    {59, 134},     {64, 149},     {22, 158},      {46, -72},        {58, -59},        // 61-65
    {65, -55},     {32, -36},     {40, -49},      {24, -44},        {-12, 171},       // 66-70
    {-17, 150},    {-22.5L, 130}, {36, -14.2L},   {36, 6},          {39, -3},         // 71-75
    {8, 81},       {17, 88},      {19.5L, 99.2L},                                     // 76-78
}};

// A region of the overview: its name and its locations, numbered from 1.
struct WorldRegion {
  std::string_view name;
  // First and last are both included. A one-location region such as Hawaii has them equal (63,
  // 63), which gives AverageRegion a count of 1.
  int firstLocation;
  int lastLocation;
};

// In display order.
inline constexpr std::array<WorldRegion, 19> kWorldRegions{{
    {"Eastern N.A.", 1, 5},      {"Middle  N.A.", 6, 10},   {"Western N.A.", 11, 15},
    {"Central America", 76, 78}, {"Caribbean", 46, 50},     {"South America", 41, 45},
    {"Asian C.I.S.", 64, 66},    {"Middle East", 67, 69},   {"Eastern Europe", 16, 20},
    {"Western Europe", 21, 25},  {"Mediterranean", 73, 75}, {"Scandinavia", 26, 30},
    {"Southern Africa", 51, 55}, {"Japan / Korea", 31, 35}, {"Southeast Asia", 56, 60},
    {"Australia/NZ", 36, 40},    {"South Pacific", 70, 72}, {"Alaska", 61, 62},
    {"Hawaii", 63, 63},
}};

}  // namespace kv::engine
