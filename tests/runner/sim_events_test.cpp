// The events file of tirachinas-sim: what it accepts, and the message for
// what it refuses, naming the file and the line.
#include <gtest/gtest.h>

#include "runner/sim_events.h"

namespace {

TEST(SimEvents, ReadsTimesVerbsAndLinesSkippingCommentsAndBlanks) {
  SimEventsResult r = ParseEvents("# warm-up\n\n0.5 restart\n  2\tnext-level  # on\n2 restart\n", "ev.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 3u);
  EXPECT_EQ(r.events[0].time, 0.5);
  EXPECT_EQ(r.events[0].verb, SimVerb::kRestart);
  EXPECT_EQ(r.events[0].line, 3);
  EXPECT_EQ(r.events[1].verb, SimVerb::kNextLevel);
  EXPECT_EQ(r.events[1].line, 4);
  EXPECT_EQ(r.events[2].time, 2);  // equal times keep file order
}

TEST(SimEvents, ReadsTheArgumentsOfTheFlightVerbs) {
  SimEventsResult r = ParseEvents(
      "3 pick 2\n3.1 drag -3 -1.5\n3.2 drag 1e0 0 25\n4 release\n4.5 tap\n5 dump out.json\n", "ev.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 6u);
  EXPECT_EQ(r.events[0].verb, "pick");
  EXPECT_EQ(r.events[0].args, (std::vector<std::string>{"2"}));
  EXPECT_EQ(r.events[1].args, (std::vector<std::string>{"-3", "-1.5"}));
  EXPECT_EQ(r.events[2].args.size(), 3u);
  EXPECT_TRUE(r.events[3].args.empty());
  EXPECT_EQ(r.events[5].args, (std::vector<std::string>{"out.json"}));
}

TEST(SimEvents, RefusesBadLinesNamingFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"1 restart\nsoon restart\n", "ev.txt:2: \"soon\" is not a time"},
      {"-1 restart\n", "ev.txt:1: \"-1\" is not a time"},
      {"nan restart\n", "ev.txt:1: \"nan\" is not a time"},
      {"1.5x restart\n", "ev.txt:1: \"1.5x\" is not a time"},
      {"\n\n3\n", "ev.txt:3: a verb is missing"},
      {"1 jump\n", "ev.txt:1: unknown verb \"jump\""},
      {"1 restart now\n", "ev.txt:1: unexpected \"now\""},
      {"2 restart\n1 restart\n", "ev.txt:2: 1 comes before the previous event's 2"},
      {"1 drag -3\n", "ev.txt:1: drag needs its arguments: drag DX DY [STEPS]"},
      {"1 drag left 2\n", "ev.txt:1: \"left\" is not a number (drag DX DY [STEPS])"},
      {"1 drag 1 2 0\n", "ev.txt:1: \"0\" is not a number of moves from 1 to 600"},
      {"1 drag 1 2 1.5\n", "ev.txt:1: \"1.5\" is not a number of moves"},
      {"1 drag 1 2 3 4\n", "ev.txt:1: unexpected \"4\" (drag DX DY [STEPS])"},
      {"1 pick\n", "ev.txt:1: pick needs its arguments: pick T"},
      {"1 tap twice\n", "ev.txt:1: unexpected \"twice\" after the verb (tap takes no arguments)"},
      {"1 dump\n", "ev.txt:1: dump needs its arguments: dump PATH"},
      {"1 mouse-down 10\n", "ev.txt:1: mouse-down needs its arguments: mouse-down X Y"},
      {"1 mouse-move 10 up\n", "ev.txt:1: \"up\" is not a pixel (mouse-... X Y)"},
      {"1 finger-down 8 10 10\n", "ev.txt:1: \"8\" is not a finger from 0 to 7 (finger-... F X Y)"},
  };
  for (const Case& c : cases) {
    SimEventsResult r = ParseEvents(c.text, "ev.txt");
    EXPECT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error.rfind(c.message, 0), 0u) << r.error;
  }
}

TEST(SimEvents, ChecksEventsAgainstTheRun) {
  auto events = [](const char* text) { return ParseEvents(text, "ev.txt").events; };
  const SimRun run{3, 1, 3, 15};
  EXPECT_EQ(CheckEvents(events("1 next-level\n2 next-level\n"), "ev.txt", run), "");
  EXPECT_EQ(CheckEvents(events("1 next-level\n2 next-level\n"), "ev.txt", SimRun{3, 2, 3, 15}),
            "ev.txt:2: next-level from level 3, the last of the content's 3 levels");
  EXPECT_EQ(CheckEvents(events("1 restart\n\n4 restart\n"), "ev.txt", run),
            "ev.txt:3: 4 is after the end of the run (--seconds 3)");
  // A content of five character types has no card of type 5.
  EXPECT_EQ(CheckEvents(events("1 pick 4\n2 pick 5\n"), "ev.txt", SimRun{3, 1, 3, 5}),
            "ev.txt:2: pick 5: the content has character types 0 to 4");
  EXPECT_EQ(ReadEventsFile("/nonexistent/ev.txt").error, "/nonexistent/ev.txt: the events file cannot be read");
}

}  // namespace
