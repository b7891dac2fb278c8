#pragma once
// Notices adapters being plugged in and pulled out while the program runs: it watches the
// device folders, the folders of the mapped paths (a simulator's link) and the ports file,
// and says so once the changes have settled (a plug creates several nodes and links).

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace sorvan::gui {

class PortWatcher : public QObject {
  Q_OBJECT

 public:
  explicit PortWatcher(QObject* parent = nullptr);

 signals:
  // The devices behind the ports may have changed: read the port map again.
  void portsChanged();

 private:
  // Watches what the current map depends on; folders that appear are picked up here.
  void watchCurrentPlaces();
  void settled();

  QFileSystemWatcher watcher_;
  QTimer settle_;
};

}  // namespace sorvan::gui
