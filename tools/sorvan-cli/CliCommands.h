#pragma once
// The commands of sorvan-cli: what each reads from the command line, and the work it does.
// Each work returns the process exit status: 0 success, 1 refused or failed.

#include <cstdint>
#include <optional>
#include <string>

#include "PortOption.h"
#include "common/ToolCommand.h"
#include "core/frame/FrameSettings.h"

namespace sorvan::cli {

struct EncodeOptions {
  frame::FrameSettings settings;  // texts in Windows-1252
  bool json = false;
};

struct ListOptions {
  std::string file;  // UTF-8, as given
  bool json = false;
  bool frameNames = false;  // only the names of the frames, one per line
};

struct ConvertOptions {
  std::string in, out;
};

struct SendOptions {
  PortOption port;
  std::optional<std::string> config;  // UTF-8 paths and texts, as given
  std::optional<std::string> record;
  std::optional<std::string> name;
  std::int64_t repeat = 1;
  std::int64_t intervalMs = 0;
};

// The frame comes from exactly one of: the entry `name` of `config`, a whole `record`, or
// `settings` (content and options as encode takes them).
struct ExportOptions {
  std::string vcdPath;  // UTF-8, as given
  std::optional<std::string> config;
  std::optional<std::string> record;
  std::optional<std::string> name;
  frame::FrameSettings settings;  // texts in Windows-1252
};

struct QueryOptions {
  PortOption port;
  bool json = false;
};

struct PortsOptions {
  bool json = false;
};

int runEncode(const EncodeOptions& options);
int runList(const ListOptions& options);
int runConvert(const ConvertOptions& options);
int runSend(const SendOptions& options);
int runQuery(const QueryOptions& options);
int runPorts(const PortsOptions& options);
int runExport(const ExportOptions& options);
// PATH empty: this tool's own file.
int runVersion(const std::string& path);

// Declarations of each command's options on the program.
void addEncodeCommand(tools::ToolCommand& program);
void addListCommand(tools::ToolCommand& program);
void addConvertCommand(tools::ToolCommand& program);
void addSendCommand(tools::ToolCommand& program);
void addQueryCommand(tools::ToolCommand& program);
void addPortsCommand(tools::ToolCommand& program);
void addExportCommand(tools::ToolCommand& program);
void addVersionCommand(tools::ToolCommand& program);
void addCheckCommand(tools::ToolCommand& program);
void addRunCommand(tools::ToolCommand& program);

}  // namespace sorvan::cli
