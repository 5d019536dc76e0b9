// The tables of sine, cosine and tangent, the search of an angle in them,
// and their filling once per run of the program.
#include "modules/trig/trig_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "modules/trig/trig_module.h"
#include "tests/support/recording_context.h"
#include "tests/support/scripted_random.h"
#include "tests/trig/trig_topic.h"

namespace {

using trig::cosine;
using trig::sine;
using trig::tangent;
using trig_testing::filled_tables;

struct Entry {
  int f;
  int d;
  float value;
};

TEST(TrigTables, KnownEntries) {
  // The tangents of 83 and 88 to 89 degrees are those of the factor
  // 3.141593 / 180; with pi / 180 they would end in 3, 3 and 0.
  const std::vector<Entry> entries = {
      {sine, 30, 0.5f},   {tangent, 45, 1.0f}, {tangent, 83, 8.1444f}, {tangent, 88, 28.6364f}, {tangent, 89, 57.2904f},
      {cosine, 90, 0.0f}, {sine, 90, 1.0f},    {cosine, 1, 0.9998f},   {sine, 1, 0.0175f},      {tangent, 24, 0.4452f},
  };
  for (const Entry& e : entries) {
    EXPECT_EQ(filled_tables().value(e.f, e.d), e.value) << trig::function_name(e.f) << " " << e.d;
  }
  EXPECT_EQ(trig::TrigTables::degree_factor, 0.017453294f);
}

// Every entry is the calculator's value to four decimals, but for the
// tangents from 83 degrees on, where the factor's last digit shows; the
// tables are strictly monotonic, so every entry is an angle of its own.
TEST(TrigTables, EntriesAreTheFunctionsToFourDecimalsAndStrictlyMonotonic) {
  for (int f = sine; f <= tangent; ++f) {
    const int last = f == tangent ? 89 : 90;
    for (int d = 1; d <= last; ++d) {
      const double x = d * std::numbers::pi / 180;
      const double exact = f == sine ? std::sin(x) : f == cosine ? std::cos(x) : std::tan(x);
      const double off = std::fabs(filled_tables().value(f, d) - exact);
      EXPECT_LE(off, f == tangent && d >= 83 ? 0.001 * exact : 0.00005 + 1e-6) << trig::function_name(f) << " " << d;
      if (d > 1) {
        const float before = filled_tables().value(f, d - 1);
        if (f == cosine) {
          EXPECT_LT(filled_tables().value(f, d), before) << "cos " << d;
        } else {
          EXPECT_GT(filled_tables().value(f, d), before) << trig::function_name(f) << " " << d;
        }
      }
    }
  }
}

TEST(TrigTables, FunctionNames) {
  EXPECT_EQ(trig::function_name(sine), "sin");
  EXPECT_EQ(trig::function_name(cosine), "cos");
  EXPECT_EQ(trig::function_name(tangent), "tan");
}

TEST(AngleFromTable, EveryEntryGivesItsOwnAngle) {
  for (int f = sine; f <= tangent; ++f) {
    const int last = f == tangent ? 89 : 90;
    for (int d = 1; d <= last; ++d) {
      EXPECT_EQ(filled_tables().angle_from_table(f, filled_tables().value(f, d)), d)
          << trig::function_name(f) << " " << d;
    }
  }
}

struct Lookup {
  int f;
  float ratio;
  int angle;
};

TEST(AngleFromTable, NearestEntryTheEndsAndTies) {
  const std::vector<Lookup> cases = {
      {sine, 0.0261f, 1},                            // sin 1 = 0.0175 is nearer than sin 2 = 0.0349
      {sine, 0.0262f, 2},                            // halfway in four decimals; in single precision nearer 0.0349
      {sine, 0.0263f, 2},    {cosine, 0.0262f, 88},  // the same between cos 89 = 0.0175 and cos 88 = 0.0349
      {cosine, 0.0261f, 89}, {cosine, 0.0263f, 88}, {sine, 0.0f, 1},  // beyond the ends of the tables
      {sine, 0.01f, 1},      {sine, 1.0f, 90},      {sine, 1.5f, 90},     {cosine, 1.0f, 1},
      {cosine, 0.9999f, 1},  {cosine, 0.0f, 90},    {tangent, 0.01f, 1},  {tangent, 57.2904f, 89},
      {tangent, 100.0f, 89}, {tangent, 1.0f, 45},   {tangent, 0.75f, 37},  // tan 36 = 0.7265, tan 37 = 0.7536
      {sine, 0.6f, 37},                                                    // sin 36 = 0.5878, sin 37 = 0.6018
      {cosine, 0.8f, 37},                                                  // cos 36 = 0.809, cos 37 = 0.7986
  };
  for (const Lookup& c : cases) {
    EXPECT_EQ(filled_tables().angle_from_table(c.f, c.ratio), c.angle) << trig::function_name(c.f) << " " << c.ratio;
  }
}

// A ratio exactly halfway between two entries in single precision goes to
// the larger angle, in the decreasing table as in the increasing ones.
TEST(AngleFromTable, AnExactTieGivesTheLargerAngle) {
  int ties = 0;
  for (int f = sine; f <= tangent; ++f) {
    for (int d = 1; d <= 88; ++d) {
      const float low = filled_tables().value(f, d);
      const float high = filled_tables().value(f, d + 1);
      const float middle = (low + high) / 2.0f;
      if (std::fabs(middle - low) != std::fabs(middle - high)) continue;
      ++ties;
      EXPECT_EQ(filled_tables().angle_from_table(f, middle), d + 1) << trig::function_name(f) << " " << d;
    }
  }
  EXPECT_GT(ties, 0);
}

TEST(BuildTables, ShowsItsMessageFillsTheTablesAndHappensOnce) {
  testing_support::RecordingContext ctx;
  trig::TrigTables tables;
  ASSERT_TRUE(ctx.screen.cursor().visible);
  trig::build_tables_once(ctx, tables);
  EXPECT_EQ(ctx.at(23, 5, 24), "Building internal tables");
  EXPECT_EQ(ctx.screen.cell(23, ctx.L + 5).fg, ctx.block.highlight_color);
  EXPECT_FALSE(ctx.screen.cursor().visible);
  EXPECT_TRUE(tables.filled());
  EXPECT_EQ(tables.value(tangent, 83), 8.1444f);

  ctx.heading(4, 0, "");
  trig::build_tables_once(ctx, tables);
  EXPECT_EQ(ctx.row(23), std::string(80, ' ')) << "the tables are built once per run";
}

// A scripted random source that also notes, at every draw, whether the
// screen shows the message of the tables being built.
class WatchingRandom : public testing_support::ScriptedRandom {
 public:
  const platform::Screen* screen = nullptr;
  std::vector<bool> building_shown;

  int random_int(int n) override {
    building_shown.push_back(screen->row_text(23).find("Building internal tables") != std::string::npos);
    return ScriptedRandom::random_int(n);
  }
};

// The module's two topics sharing one set of tables, played on a screen of
// their own.
struct TablesOnce : ::testing::Test {
  std::shared_ptr<trig::TrigTables> tables = std::make_shared<trig::TrigTables>();
  std::unique_ptr<drillkit::Module> module = trig::make_module(tables);
  WatchingRandom random;
  testing_support::RecordingContext ctx{&random};

  TablesOnce() { random.screen = &ctx.screen; }

  void play(int topic) { module->topics.at(static_cast<std::size_t>(topic - 1))->next_problem(ctx); }
};

// The first problem of Right Triangles draws its numbers before the screen
// is cleared, so its draws show whether the tables were built just before.
const std::vector<testing_support::Draw> triangle = {{89, 30}, {20, 10}, {20, 8}, {20, 6}, {3, 3},
                                                     {3, 1},   {2, 1},   {3, 1},  {3, 2}};

TEST_F(TablesOnce, RightTrianglesFirstBuildsTheTablesBeforeItsDraws) {
  random.script(triangle);
  random.script(triangle);
  play(2);
  play(2);
  ASSERT_EQ(random.building_shown.size(), 18u);
  EXPECT_TRUE(random.building_shown[0]) << "the first problem builds the tables";
  EXPECT_FALSE(random.building_shown[9]) << "the second does not";
  EXPECT_EQ(ctx.fields.size(), 2u);
}

TEST_F(TablesOnce, TrigonometricFunctionsThenRightTrianglesBuildsTheTablesOnce) {
  random.script({{2, 2}, {3, 3}, {3, 3}, {87, 82}, {87, 82}});  // tan 83 + tan 83
  random.script(triangle);
  play(1);
  play(2);
  ASSERT_EQ(random.building_shown.size(), 14u);
  EXPECT_FALSE(random.building_shown[5]) << "topic 2 finds the tables built";
  EXPECT_TRUE(tables->filled());
}

}  // namespace
