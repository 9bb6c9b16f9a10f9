/*
 * Runs the configuration program: it loads the file or the starting values, opens the form on
 * their texts, and on F10 saves by storing the texts over the loaded configuration. A successful
 * save ends the program by throwing ProgramExit with a notice, which the exit handler prints after
 * restoring the screen.
 */
#include "tools/config/kvcfg.h"

#include "platform/file_ops.h"
#include "platform/program_exit.h"
#include "tools/common/error_exit_screen.h"
#include "tools/config/configuration_file.h"
#include "tools/config/configuration_form.h"
#include "tools/config/form_fields.h"

namespace kv::config {

namespace {
constexpr const char* kSavedNotice = "KV_CFG.DAT written; the previous version is KV_CFG.BAK.";
constexpr const char* kFirstSaveNotice = "KV_CFG.DAT written.";

std::vector<std::string> StartingTexts(const LoadedConfiguration& loaded) {
  std::vector<std::string> texts = ShowTexts(loaded.config);
  if (!loaded.fromFile) {
    // A new station gives its own position: no place on Earth is a sensible default.
    const std::vector<FormField>& fields = ConfigurationFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].line == 6) texts[i].clear();
    }
  }
  return texts;
}
}  // namespace

int RunKvcfg(platform::Machine& pc, const std::vector<std::string>& /*args*/) {
  const LoadedConfiguration loaded = LoadForEditing();
  pc.console.SetMonochrome(loaded.config.Monochrome());
  FormState state;
  state.texts = StartingTexts(loaded);
  state.message = loaded.message;
  // Tested before the form runs, because a save creates the file; the result picks which notice is
  // shown.
  const bool hadFile = platform::NameExists(shell::kConfigurationFile);
  const FormEnd end = RunConfigurationForm(pc, state, [&](const std::vector<std::string>& texts) {
    // Storing over loaded.config keeps any value the form does not edit.
    return SaveConfiguration(StoreTexts(texts, loaded.config));
  });
  if (end == FormEnd::kSaved) {
    throw platform::ProgramExit{0, hadFile ? kSavedNotice : kFirstSaveNotice};
  }
  return 0;
}

void KvcfgExitHandler(platform::Machine& pc, int exitCode, const std::string& detail,
                      const platform::CursorShape& savedCursor) {
  // Colour is turned back on before the shared exit screen, and the notice is written at the top
  // left only after a clean exit that carries one.
  pc.console.SetMonochrome(false);
  companion::CompanionExitHandler(pc, exitCode, detail, savedCursor);
  if (exitCode == 0 && !detail.empty()) {
    pc.console.GotoXY(1, 1);
    pc.console.WriteLn(detail);
  }
}

}  // namespace kv::config
