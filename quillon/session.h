// What one run of the main menu starts from, put together before the
// terminal is opened: the settings in use, what a drill program handed back,
// the remembered topics, and what to do first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/common_block.h"
#include "quillon/command_line.h"
#include "quillon/config_store.h"
#include "quillon/menu_state.h"
#include "quillon/settings.h"

namespace quillon {

struct Session {
  // The settings in effect: the saved ones; on a return from a drill program
  // the ones it handed back (so that command-line settings last the whole
  // visit); then the command line's on top.
  Settings settings;
  // The settings file's. Where `settings` differs, the visit set it: it is
  // shown as such and never saved. A change on the settings screen goes to
  // both.
  Settings saved;
  // The block handed back, for its reserved fields; all empty on a fresh start.
  platform::CommonBlock carried;
  MenuState state;
  // A one-line report for the menu's row 23, shown once.
  std::optional<std::string> notice;
  // The settings file cannot be read at all: the menu moves it aside when it
  // reports so, which is then the only time the student hears of it.
  bool settings_damaged = false;
  // The student's results file, shown by the results screen.
  std::optional<std::filesystem::path> results_file;
  // The name the results are kept under where the student gave one (UTF-8;
  // the web page's learner), which the results screen's heading shows;
  // empty on a real machine, whose user is the account.
  std::string results_user;
  // --module: the drill program to start at once, and its topic.
  std::optional<int> start_program;
  int start_topic = 1;
};

// `returned` is the block a drill program handed back, or nullopt on a fresh
// start. The topic a drill program hands back is remembered for it.
// `results_lost`: the drill program could not save a result, which the
// menu then says once.
Session begin_session(const CommandLine& line, const std::optional<platform::CommonBlock>& returned,
                      const ConfigStore& store, bool results_lost = false);

}  // namespace quillon
