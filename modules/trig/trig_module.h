// The trigonometry drill program's module: its menu, its accepted
// characters, and its two topics sharing one set of tables.
//
// Its files: trig_tables (TrigTables, the sine, cosine and tangent of every
// whole degree to four decimals, the nearest-entry search angle_from_table,
// and build_tables_once), trig_answer (the program's own answer entry and
// its two layouts), trig_functions (topic 1, "Trigonometric Functions"),
// right_triangles (topic 2, "Right Triangles") and triangle_figure (the
// drawn triangle and its labels); main.cpp only calls drill_main.
//
// make_module() makes one TrigTables and hands it to both topics (a
// shared_ptr, since the module owns only its topics); the first problem of
// a run, of either topic, fills it while it is not filled(), with "Building
// internal tables" on row 23 of the screen model. No trigonometric function
// is evaluated after that: every value shown or expected is read from the
// tables, which keep beside each four-place entry the exact function of the
// whole degree (double precision, the exact pi / 180). The tables and
// everything computed from them are single precision with float literals:
// the degree factor is the float of 3.141593 / 180, values are taken to
// four or two decimals by std::floor of the float (never an int cast).
//
// Each topic's next_problem() draws, prints, and returns
// read_trig_answer(drill, layout, answer), built from the framework's parts:
// show_prompt, a FieldSpec::of_set field (digits, or digits and the point;
// no quick keys), read_answer(), and give_verdict at the layout's verdict
// place with its judging (trig_answer_accepted: the value as a float within
// 6.3E-07 times either right answer; a second point is wrong). Topic 2
// draws its figure after its prompt through the entry's draw_after_prompt.
// The problem texts, answers and labels of topic 2 come from the pure
// right_triangle_problem(), the shift bound and shown value of topic 1 from
// shift_bound() and shown_value(), which the tests check over every draw.
//
// A problem hands its answer entry one TrigAnswer, TrigAnswer::whole(degrees)
// or TrigAnswer::decimal(table_value, exact), with the framework's
// AnswerMode. A side (topic 2) and a sum (topic 1) have two right answers
// in it: correct_value from the four-place tables, for a student who uses
// printed tables, and exact_value from the exact functions, for one with a
// calculator, which the verdict (and so the worksheet's key) shows. They
// differ in about one side in ten (2008 of the 19224 that can be drawn; AB
// from BC = 20 and A = 1 degree would be 1142.86 from the tables, 1145.97
// exactly) and in 328 of the 68121 sums. The exact value is worked out in
// double precision and taken to two decimals there (the whole part of
// 100 v + 0.5, divided by 100), then kept as the nearest float, which the
// typed float is compared with. Double, because it stands for a
// calculator's value: worked out in single precision, 16 sides and 6 sums
// would round to another hundredth; in double every one agrees with a
// long-double reference (none lies within 7E-7 of a half-hundredth).
// Angles and the ratios of two whole numbers have one value, kept in both.
#pragma once

#include <memory>

#include "drillkit/module.h"
#include "modules/trig/trig_tables.h"

namespace trig {

std::unique_ptr<drillkit::Module> make_module();
// The same on the given tables, which its topics share.
std::unique_ptr<drillkit::Module> make_module(std::shared_ptr<TrigTables> tables);

}  // namespace trig
