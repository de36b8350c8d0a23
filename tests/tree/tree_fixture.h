// Helpers shared by the tree store tests: building trees by writing links directly,
// reading the tree back as text, and comparing whole tables of links.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/store_invariants.h"
#include "tree/tree_unit.h"

namespace tree_test {

using namespace tree_unit;

// What the window's reset does: the store's reset, then element 1 in use and marked
// at column 1, row 1, with 49 free elements left.
void resetTree();

// Appends kids, in order, after the existing children of parent, taking them into use.
void hang(uint32_t parent, std::initializer_list<uint32_t> kids);

// Appends kids, in order, to the top level after the last element chained from 1.
void hangTop(std::initializer_list<uint32_t> kids);

// The sample tree used by many tests:
//
//   1 ─ 2            top level: 1, then 8
//     ─ 3 ─ 5
//         ─ 6 ─ 7
//     ─ 4
//   8
//
// shape() gives "1(2 3(5 6(7)) 4) 8". Elements 9 to 50 are free.
void buildSample();

// The tree reached from element 1 as text, "1(2 3(5 6)) 8".
using store_support::shape;

// The links and used flags of all records, and their comparison, as the store
// checks take them.
using Links = store_support::Links;
using Table = store_support::LinkTable;
inline Table links() { return store_support::linkTable(); }
// Every record in which the two tables differ, one per line, or "" when equal.
inline std::string diff(const Table& before, const Table& after) { return store_support::diffLinks(before, after); }

using store_support::isCleared;

// The steps of a walk from start with smChild, as "2 child, 4 child, 2 parent, ...,
// 1 none", ending at the step that gives smNone or after limit steps with "...".
std::string walkText(uint32_t start, int limit = 500);

// Every test starts from the window's start state.
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override { resetTree(); }
};

}  // namespace tree_test
