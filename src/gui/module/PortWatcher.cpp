/*
 * Each change seen in a watched folder or file restarts a single-shot timer, so a burst of changes
 * ends in one timeout; on that timeout the watch list is worked out again, since folders such as
 * serial link folders may have appeared or gone, and only then is portsChanged emitted. The
 * constructor wires this up and installs the first watch list.
 */
#include "gui/module/PortWatcher.h"

#include <QFileInfo>
#include <QSet>

#include "gui/QtText.h"
#include "platform/PortMap.h"

namespace sorvan::gui {
namespace {

// Changes closer together than this are one plug or unplug.
constexpr int kSettleMs = 150;

// A set drops duplicates, such as two mapped paths in the same folder, and only places that exist
// are returned, because a path that is not there cannot be watched; a folder created later is
// noticed through its watched parent.
QStringList placesToWatch() {
  const platform::SystemRoots roots = platform::systemRoots();
  QSet<QString> places{toQt(roots.dev), toQt(roots.dev + "/serial"),
                       toQt(roots.dev + "/serial/by-id")};
  const std::string portsFile = platform::portsFilePath();
  if (!portsFile.empty()) {
    // The folder is watched as well as the file, so that the file appearing where it was missing
    // is also seen.
    places << toQt(portsFile) << QFileInfo(toQt(portsFile)).absolutePath();
  }
  const platform::PortMap map = platform::loadPortMap(roots);
  for (int n = 1; n <= platform::kPortCount; ++n) {
    // An empty path means that port number has no mapped device and adds nothing.
    const std::string path = map.devicePath(n);
    if (!path.empty()) places << QFileInfo(toQt(path)).absolutePath();
  }
  QStringList existing;
  for (const QString& place : places) {
    if (QFileInfo::exists(place)) existing << place;
  }
  return existing;
}

}  // namespace

PortWatcher::PortWatcher(QObject* parent) : QObject(parent) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  // The no-argument start restarts the interval on every change: three changes 50 ms apart give
  // one timeout, 150 ms after the last.
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
  connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
  connect(&settle_, &QTimer::timeout, this, &PortWatcher::settled);
  watchCurrentPlaces();
}

void PortWatcher::watchCurrentPlaces() {
  const QStringList wanted = placesToWatch();
  // Only the difference between what is watched and what is wanted is removed or added, so
  // unchanged places keep their watches.
  QStringList watched = watcher_.directories() + watcher_.files();
  QStringList gone;
  for (const QString& place : watched) {
    if (!wanted.contains(place)) gone << place;
  }
  if (!gone.isEmpty()) watcher_.removePaths(gone);
  QStringList added;
  for (const QString& place : wanted) {
    if (!watched.contains(place)) added << place;
  }
  if (!added.isEmpty()) watcher_.addPaths(added);
}

void PortWatcher::settled() {
  watchCurrentPlaces();
  emit portsChanged();
}

}  // namespace sorvan::gui
