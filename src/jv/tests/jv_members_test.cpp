/*
 * Tests JVMembers, the member container of a JSON object, which iterates in key order but also
 * keeps the members in the order they were added, through sourceEntries and sourceIndex. A seeded
 * random run mixes try_emplace, find and erase and mirrors each step in a std::map and a vector of
 * added keys. After every step, expectSame checks forward and reverse key order, insertion order,
 * lookups and a missing key. A second test calls the static orderByKey directly on raw Storage
 * entries. It checks the byKey indices orderByKey fills in and its refusal of a repeated key, then
 * hands the sorted entries to adoptRead.
 */
#include "corvane/jv/jv_members.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/jv.h"

namespace corvane::jv {
namespace {

// Makes fake JV pointers from plain integers; they are only compared, never dereferenced, so no
// nodes need allocating.
JV* tag(std::uintptr_t value) { return reinterpret_cast<JV*>(value); }

// Both orders at once: the members by key as a map would give them, and in the order added.
void expectSame(JVMembers const& members, std::map<std::string, JV*> const& expected,
                std::vector<std::string> const& added) {
  ASSERT_EQ(members.size(), expected.size());
  auto want = expected.begin();
  for (auto const& [key, value] : members) {
    EXPECT_EQ(key, want->first);
    EXPECT_EQ(value, want->second);
    ++want;
  }
  auto back = expected.rbegin();
  for (auto it = members.rbegin(); it != members.rend(); ++it, ++back) {
    EXPECT_EQ(it->first, back->first);
  }
  // sourceEntries must list the surviving members in the order they were added; the test keeps
  // added in step by erasing a removed key from it, so a removal must close its gap.
  for (std::size_t i = 0; i < added.size(); ++i) {
    EXPECT_EQ(members.sourceEntries()[i].member.first, added[i]);
  }
  for (auto const& [key, value] : expected) {
    auto const found = members.find(key);
    ASSERT_NE(found, members.end()) << key;
    EXPECT_EQ(found->second, value);
    // sourceIndex maps a key-ordered iterator back to its slot in sourceEntries, and that slot
    // must hold the same key.
    EXPECT_EQ(members.sourceEntries()[members.sourceIndex(found)].member.first, key);
  }
  EXPECT_EQ(members.find("absent"), members.end());
  EXPECT_EQ(members.count("absent"), 0U);
}

// Random insertions and removals against a map, for sizes on both sides of the scan limit.
TEST(JVMembersTest, FollowsAMapThroughInsertionsAndRemovals) {
  std::mt19937 random(26);
  for (int size : {3, 8, 9, 40}) {
    SCOPED_TRACE(size);
    JVMembers members;
    std::map<std::string, JV*> expected;
    std::vector<std::string> added;
    for (int step = 0; step < size * 6; ++step) {
      // Keys come from twice as many names as the size, e.g. size 3 draws k0..k5, so both repeated
      // inserts and removals of present keys happen often.
      std::string const key = "k" + std::to_string(random() % static_cast<unsigned>(size * 2));
      // Each step gets a distinct nonzero tag, e.g. step 0 gives 16 and step 1 gives 32, so a
      // wrongly kept or overwritten value shows up in expectSame.
      JV* const value = tag(static_cast<std::uintptr_t>(step + 1) * 16);
      // About two steps in three insert; the rest remove the key when it is present and do nothing
      // otherwise.
      if (random() % 3 != 0) {
        auto const [it, inserted] = members.try_emplace(key, value);
        // An insert of an existing key must report false, as the map does, and expectSame then
        // confirms the first value was kept.
        EXPECT_EQ(inserted, expected.try_emplace(key, value).second);
        EXPECT_EQ(it->first, key);
        if (inserted) added.push_back(key);
      } else if (auto const found = members.find(key); found != members.end()) {
        // erase returns the member that follows in key order, or end when the last key is removed,
        // matching std::map::erase.
        auto const next = members.erase(found);
        auto const mapNext = expected.erase(expected.find(key));
        if (mapNext == expected.end()) {
          EXPECT_EQ(next, members.end());
        } else {
          EXPECT_EQ(next->first, mapNext->first);
        }
        std::erase(added, key);
      }
      expectSame(members, expected, added);
    }
  }
}

TEST(JVMembersTest, OrderByKeyFindsRepeatsAtAnySize) {
  std::vector<std::uint32_t> scratch;
  for (std::size_t size : {2U, 16U, 17U, 50U}) {
    SCOPED_TRACE(size);
    JVMembers::Storage entries;
    for (std::size_t i = 0; i < size; ++i) {
      // The keys all have four digits, so text order matches numeric order and entries arrive in
      // exact reverse, e.g. size 2 gives k9000 then k8999, with byKey 1 and 0.
      entries.push_back({{JVString("k" + std::to_string(9000 - i)), nullptr}, 0});
    }
    // A true result means orderByKey found all keys distinct; scratch is reused across sizes.
    ASSERT_TRUE(JVMembers::orderByKey(entries, scratch));
    for (std::size_t i = 0; i < size; ++i) EXPECT_EQ(entries[i].byKey, size - 1 - i);
    JVMembers read;
    read.adoptRead(std::move(entries));
    EXPECT_EQ(read.recordedCount(), size);
    // begin() must give the smallest key, e.g. size 16 gives k8985.
    EXPECT_EQ(read.begin()->first, "k" + std::to_string(9000 - size + 1));

    JVMembers::Storage repeated;
    for (std::size_t i = 0; i < size; ++i)
      repeated.push_back({{JVString("k" + std::to_string(i)), nullptr}, 0});
    repeated.push_back({{"k0", nullptr}, 0});
    // One repeated "k0" among otherwise distinct keys makes orderByKey return false at every size.
    EXPECT_FALSE(JVMembers::orderByKey(repeated, scratch));
  }
}

}  // namespace
}  // namespace corvane::jv
