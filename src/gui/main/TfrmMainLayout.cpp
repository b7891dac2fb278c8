// Building the main window's components: positions and sizes follow the original 8-point
// layout; text-only labels take the width their text needs, since Linux fonts run wider.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

#include "gui/QtText.h"
#include "gui/main/StatusPortPanel.h"
#include "gui/main/TfrmMain.h"

namespace {

// Every drop-down made by dropDown takes this height, whatever the platform's natural combo
// height.
constexpr int kComboHeight = 21;
// Height of the single-line name and content edits; the result edit txtCodage uses 20 instead.
constexpr int kEditHeight = 21;

// Children of a group box keep the window's normal font, not the bold of its caption.
template <typename W, typename... Args>
W* child(QWidget* parent, const char* name, Args&&... args) {
  // The parent is passed as the last constructor argument, so W must take its parent after its
  // other arguments, as QLabel(text, parent) and QPushButton(text, parent) do.
  auto* widget = new W(std::forward<Args>(args)..., parent);
  // A null name leaves the object name empty; label() passes null because its text labels are
  // never looked up.
  if (name != nullptr) widget->setObjectName(QString::fromLatin1(name));
  // Weight set explicitly, or the child would inherit the bold of its group box.
  QFont normal = parent->window()->font();
  // Taken from the top-level window and not from the parent, so a child of a bold group box such
  // as panTrame still gets the regular weight.
  normal.setBold(false);
  widget->setFont(normal);
  return widget;
}

// A text-only label at (x, y), as wide as its text.
QLabel* label(QWidget* parent, const QString& text, int x, int y) {
  // Built through child() first, so the normal font is already set when sizeHint measures the
  // text; reversing the two steps would size the label for the bold group font.
  auto* l = child<QLabel>(parent, nullptr, text);
  l->move(x, y);
  // The label is as wide as its text in the current font, so a wider font moves nothing else but
  // cannot clip the text.
  l->resize(l->sizeHint());
  return l;
}

// The blue underlined "?" that opens the help at a topic.
QLabel* helpLabel(QWidget* parent, const char* name, int x, int y) {
  // Bold and underline are applied after child() cleared the bold, and the size hint is taken
  // afterwards so the width covers the bold glyph. The label has no click handler of its own:
  // connectHandlers installs the window's event filter on each help label.
  auto* l = child<QLabel>(parent, name, QStringLiteral("?"));
  QFont f = l->font();
  f.setBold(true);
  f.setUnderline(true);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::blue);
  l->setPalette(p);
  l->setCursor(Qt::WhatsThisCursor);
  l->move(x, y);
  l->resize(l->sizeHint());
  return l;
}

// Where a "?" goes on a group box's caption line: at `x`, or past the caption if it runs wider.
int afterCaption(const QGroupBox* box, int x) {
  const QFontMetrics metrics(box->font());
  // The caption is treated as starting 10 pixels in, with 6 pixels of space after it. Example: a
  // caption 130 pixels wide gives 146, so x = 152 is kept; a caption 150 wide gives 166, which
  // replaces 152. The metrics use the box's bold font, the one the caption is drawn in.
  return std::max(x, 10 + metrics.horizontalAdvance(box->title()) + 6);
}

// Made without child() so the bold font stays on the box itself; its children come from child()
// and are set back to regular.
QGroupBox* boldGroup(QWidget* parent, const char* name, const QString& title) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  QFont f = parent->window()->font();
  f.setBold(true);
  box->setFont(f);
  return box;
}

// Paints the text area with the button colour so a read-only field looks inactive; paintField
// swaps Base back to the palette's Base colour when editing starts.
void setButtonFace(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, p.color(QPalette::Button));
  w->setPalette(p);
}

// Every field made here starts read-only with the button face; the edit mode code lifts both.
QLineEdit* readOnlyEdit(QWidget* parent, const char* name, const QRect& geometry) {
  auto* edit = child<QLineEdit>(parent, name);
  edit->setGeometry(geometry);
  edit->setReadOnly(true);
  setButtonFace(edit);
  return edit;
}

QComboBox* dropDown(QWidget* parent, const char* name, int x, int y, int width) {
  auto* combo = child<QComboBox>(parent, name);
  combo->setGeometry(x, y, width, kComboHeight);
  // Lists start disabled; followParasiteBox turns the parasite lists on only while their box is
  // enabled and checked.
  combo->setEnabled(false);
  return combo;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    bool enabled = true) {
  auto* b = child<QPushButton>(parent, name, text);
  b->setGeometry(geometry);
  b->setEnabled(enabled);
  // Auto-default is off, so focusing a button does not make it the default button.
  b->setAutoDefault(false);
  return b;
}

QFont monospace(int pointSize) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  // QFontInfo reports the font actually matched; if the match is not fixed-pitch, the system fixed
  // font is used instead. The size and weight are set after this choice so they apply to either
  // font.
  if (!QFontInfo(f).fixedPitch()) f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(pointSize);
  f.setBold(false);  // not the bold of the panel's caption
  return f;
}

// An arrow 17 x 25 pointing up or down, as on the original move pictures.
QPixmap arrowPicture(bool up) {
  // Filled transparent so only the arrow is drawn over the group box. The down polygon is the up
  // one mirrored about y = 12.5: y = 1 becomes 24 and y = 11 becomes 14.
  QPixmap pixmap(17, 25);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(0x40, 0x80, 0xC0));
  const QPolygonF arrow =
      up ? QPolygonF({{8.5, 1}, {16, 11}, {11, 11}, {11, 24}, {6, 24}, {6, 11}, {1, 11}})
         : QPolygonF({{8.5, 24}, {16, 14}, {11, 14}, {11, 1}, {6, 1}, {6, 14}, {1, 14}});
  painter.drawPolygon(arrow);
  return pixmap;
}

// The 16 x 16 tile of the "New frame" (F) and "New script" (S) buttons.
QPixmap tilePicture(const QColor& tile, const QString& letter) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(tile);
  // The 0.5 offset puts the 1-pixel antialiased pen on pixel centres, so the edge is not smeared
  // over two pixels.
  painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  QFont f = painter.font();
  f.setBold(true);
  // A pixel size rather than a point size, so the letter fits the 16-pixel tile on any screen
  // resolution.
  f.setPixelSize(11);
  painter.setFont(f);
  painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
  return pixmap;
}

QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap, const QRect& geometry) {
  auto* l = child<QLabel>(parent, name);
  l->setPixmap(pixmap);
  l->setGeometry(geometry);
  return l;
}

}  // namespace

// Menus get their object names as they are made; the actions get theirs from the table at the end.
// Connection and Send are actions placed straight on the bar, with no submenu. Send starts
// disabled and linkChanged changes the Connection text.
void TfrmMain::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu");

  Programme1 = bar->addMenu("&Program");
  Programme1->setObjectName("Programme1");
  mnuHardware = Programme1->addAction("Hardware settings...");
  LoadConfiguration = Programme1->addAction("Load configuration...");
  mnuSaveConfiguration = Programme1->addAction("Save configuration...");
  Programme1->addSeparator()->setObjectName("N1");
  mnuQuitter = Programme1->addAction("&Quit");

  mnuConDec = bar->addAction("&Connection");
  mnuEnvoyer = bar->addAction("&Send");
  mnuEnvoyer->setEnabled(false);

  mnuFenetre = bar->addMenu("&Window");
  mnuFenetre->setObjectName("mnuFenetre");
  mnuReduire = mnuFenetre->addAction("Minimize");
  mnuAgrandir = mnuFenetre->addAction("Maximize");
  mnuResterAuDessus = mnuFenetre->addAction("Stay on top");
  mnuResterAuDessus->setCheckable(true);
  mnuFenetre->addSeparator()->setObjectName("N2");
  mnuTraces = mnuFenetre->addAction("&Traces and Variables");

  // The short cuts live on the actions of the window; the menu items show and trigger them.
  acAideIndex = new QAction("Index", this);
  // F1 and Shift+F1 belong to acAideIndex and acAideContent, which are added to the window, so the
  // keys work while the Help menu is closed. The menu items show the keys only as text after the
  // tab and forward to these actions in connectHandlers.
  acAideIndex->setShortcut(QKeySequence(Qt::Key_F1));
  acAideContent = new QAction("Content", this);
  acAideContent->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  addAction(acAideIndex);
  addAction(acAideContent);

  Aide1 = bar->addMenu("Help");
  Aide1->setObjectName("Aide1");
  mnuAide = Aide1->addAction("Index\tF1");
  mnuIndex = Aide1->addAction("Content\tShift+F1");
  mnuSchematic = Aide1->addAction("Schematic");
  Aide1->addSeparator()->setObjectName("N3");
  mnuVersion = Aide1->addAction("Version and Contacts");

  const std::pair<QAction*, const char*> names[] = {
      {mnuHardware, "mnuHardware"},
      {LoadConfiguration, "LoadConfiguration"},
      {mnuSaveConfiguration, "mnuSaveConfiguration"},
      {mnuQuitter, "mnuQuitter"},
      {mnuConDec, "mnuConDec"},
      {mnuEnvoyer, "mnuEnvoyer"},
      {mnuReduire, "mnuReduire"},
      {mnuAgrandir, "mnuAgrandir"},
      {mnuResterAuDessus, "mnuResterAuDessus"},
      {mnuTraces, "mnuTraces"},
      {acAideIndex, "acAideIndex"},
      {acAideContent, "acAideContent"},
      {mnuAide, "mnuAide"},
      {mnuIndex, "mnuIndex"},
      {mnuSchematic, "mnuSchematic"},
      {mnuVersion, "mnuVersion"},
  };
  // Runs after every action above exists; a name added to the table before its action is created
  // would dereference a null pointer.
  for (const auto& [action, name] : names) action->setObjectName(name);
}

void TfrmMain::buildCatalogueGroup(QWidget* client) {
  Panel1 = child<QFrame>(client, "Panel1");
  // A 2-pixel sunken line across the top of the client area, as wide as the window when this runs.
  Panel1->setGeometry(0, 0, width(), 2);
  Panel1->setFrameShape(QFrame::HLine);
  Panel1->setFrameShadow(QFrame::Sunken);

  GroupBox2 = boldGroup(client, "GroupBox2", "Frames and Scripts list");
  GroupBox2->setGeometry(5, 8, 417, 162);

  lstTrames = child<QListWidget>(GroupBox2, "lstTrames");
  lstTrames->setGeometry(8, 24, 273, 130);
  lstTrames->setUniformItemSizes(true);
  lstTrames->setSelectionMode(QAbstractItemView::SingleSelection);

  const int columnX = 312;
  // A button column at x 312, with rows 24 pixels apart for the first four and 23 for the last
  // two. Only the two New buttons start enabled; the others wait for a selection in the list.
  butNouvelleTrame = button(GroupBox2, "butNouvelleTrame", "New frame", {columnX, 16, 81, 20});
  butNouveauScript = button(GroupBox2, "butNouveauScript", "New script", {columnX, 40, 81, 20});
  butCopier = button(GroupBox2, "butCopier", "Copy", {columnX, 64, 81, 20}, false);
  butSupprimer = button(GroupBox2, "butSupprimer", "Delete", {columnX, 88, 81, 20}, false);
  butModifier = button(GroupBox2, "butModifier", "Modify", {columnX, 111, 81, 20}, false);
  butEnvoyer = button(GroupBox2, "butEnvoyer", "Send", {columnX, 134, 81, 20}, false);
  QFont bold = butEnvoyer->font();
  bold.setBold(true);
  butEnvoyer->setFont(bold);

  // The tiles sit at x 395 beside the New frame and New script buttons. y is 2 pixels below each
  // 20-pixel button so the 16-pixel tile is centred on it.
  imgT = picture(GroupBox2, "imgT", tilePicture(QColor(0xC0, 0xE0, 0x80), "F"), {395, 18, 16, 16});
  imgS = picture(GroupBox2, "imgS", tilePicture(QColor(0xFF, 0xFF, 0x00), "S"), {395, 42, 16, 16});
  // The arrows sit at x 283, just right of the list, which ends at 8 + 273 = 281. Their clicks
  // arrive through the event filter installed in connectHandlers.
  imgUp = picture(GroupBox2, "imgUp", arrowPicture(true), {283, 64, 17, 25});
  imgDown = picture(GroupBox2, "imgDown", arrowPicture(false), {283, 91, 17, 25});
  for (QLabel* arrow : {imgUp, imgDown}) arrow->setCursor(Qt::PointingHandCursor);
  imgUp->setToolTip("Move the line Up (Ctrl + Up)");
  imgDown->setToolTip("Move the line Down (Ctrl + Down)");

  lblAideListe = helpLabel(GroupBox2, "lblAideListe", afterCaption(GroupBox2, 152), 0);
}

void TfrmMain::buildFramePanel(QWidget* client) {
  // panTrame and panScript take the same place below the list and both start hidden;
  // showFrameRecord and ShowScriptEntry each show one and hide the other.
  panTrame = boldGroup(client, "panTrame", "Frame parameters");
  panTrame->setGeometry(5, 176, 417, 348);
  panTrame->hide();
  QWidget* p = panTrame;
  const int fieldX = 110;

  // Each label sits 3 pixels below the top of its field, so the two lines of text roughly share a
  // baseline.
  label(p, "Name :", 8, 23);
  txtNom = readOnlyEdit(p, "txtNom", {fieldX, 20, 294, kEditHeight});
  label(p, "Content :", 8, 48);
  txtContenu = readOnlyEdit(p, "txtContenu", {fieldX, 45, 294, kEditHeight});

  label(p, "Bit duration :", 8, 77);
  cboBit = dropDown(p, "cboBit", fieldX, 74, 76);
  label(p, "\u00B5s", fieldX + 80, 77);
  label(p, "Settle time :", 8, 103);
  cboSettle = dropDown(p, "cboSettle", fieldX, 100, 76);
  label(p, "ms", fieldX + 80, 103);

  Panel3 = child<QFrame>(p, "Panel3");
  Panel3->setGeometry(222, 71, 182, 54);
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Without autoFill a frame does not paint its Window colour, and the tooltip background set
  // below would not show.
  Panel3->setAutoFillBackground(true);
  QPalette tip = Panel3->palette();
  tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
  tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
  Panel3->setPalette(tip);
  label(Panel3, "Baudrate :", 4, 3);
  label(Panel3, "NRZ", 8, 19);
  label(Panel3, "Manchester", 94, 19);
  // Left empty here; cboBitChange writes the NRZ and Manchester rates, or clears them when no bit
  // duration is selected.
  lblBaudRate = child<QLabel>(Panel3, "lblBaudRate");
  lblBaudRate->setGeometry(8, 35, 84, 15);
  lblManchester = child<QLabel>(Panel3, "lblManchester");
  lblManchester->setGeometry(94, 35, 84, 15);

  label(p, "Modulation type :", 8, 133);
  // Both radios share the parent p, so Qt's auto-exclusivity makes them a pair; setRadioChecked
  // works around this to uncheck both.
  chkASK = child<QRadioButton>(p, "chkASK", "ASK modulation");
  chkASK->setGeometry(fieldX, 130, 130, 20);
  chkFSK = child<QRadioButton>(p, "chkFSK", "FSK modulation");
  chkFSK->setGeometry(fieldX + 134, 130, 130, 20);
  for (QRadioButton* r : {chkASK, chkFSK}) r->setEnabled(false);

  label(p, "Parasites :", 8, 156);
  // Placed 6 pixels past the "Parasites :" label, measured in the window's font, the font label()
  // gives that text.
  Label27 =
      helpLabel(p, "Label27", 8 + QFontMetrics(font()).horizontalAdvance("Parasites :") + 6, 156);
  auto* parasites = child<QFrame>(p, "ParasitesFrame");
  parasites->setGeometry(8, 172, 401, 94);
  parasites->setFrameStyle(QFrame::Box | QFrame::Sunken);
  QWidget* f = parasites;

  // The three parasite columns start at x 8, 112 and 240 inside the box. The glitch column stacks
  // three lists at y 27, 49 and 70.
  chkBounce = child<QCheckBox>(f, "chkBounce", "Bounce");
  chkBounce->setGeometry(8, 4, 90, 20);
  cboBounce = dropDown(f, "cboBounce", 8, 27, 60);
  label(f, "\u00B5s", 72, 30);

  chkJitter = child<QCheckBox>(f, "chkJitter", "Jitter");
  chkJitter->setGeometry(112, 4, 90, 20);
  label(f, "+/-", 112, 30);
  cboJitter = dropDown(f, "cboJitter", 136, 27, 60);
  label(f, "\u00B5s", 200, 30);

  chkGlitch = child<QCheckBox>(f, "chkGlitch", "Glitch");
  chkGlitch->setGeometry(240, 4, 90, 20);
  label(f, "on bit", 240, 30);
  cboGBitNumber = dropDown(f, "cboGBitNumber", 290, 27, 60);
  label(f, "after", 240, 52);
  cboGlitchAvant = dropDown(f, "cboGlitchAvant", 290, 49, 60);
  label(f, "\u00B5s", 354, 52);
  label(f, "during", 240, 74 - 3);
  cboGlitchPendant = dropDown(f, "cboGlitchPendant", 290, 70, 60);
  label(f, "\u00B5s", 354, 73);
  // Disabled boxes also keep their lists inert, because followParasiteBox returns early while a
  // box is disabled.
  for (QCheckBox* c : {chkBounce, chkJitter, chkGlitch}) c->setEnabled(false);

  butEnregistrerTrame = button(p, "butEnregistrerTrame", "Save", {276, 264, 62, 20}, false);
  butAnnulerTrame = button(p, "butAnnulerTrame", "Cancel", {342, 264, 62, 20}, false);

  label(p, "Results", 8, 286);
  auto* rule = child<QFrame>(p, "ResultsRule");
  rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  // "Used bits" sits on the rule's line so that the duration, which grows by the settle
  // part, has the whole width of its row.
  const int ruleLeft = 12 + QFontMetrics(font()).horizontalAdvance("Results");
  // The rule starts 4 pixels past the "Results" label at x 8 and stops at 206, just before "Used
  // bits :" at 214. Example: a 40-pixel caption gives ruleLeft 52 and a rule 154 wide.
  rule->setGeometry(ruleLeft, 292, 206 - ruleLeft, 2);

  label(p, "Result :", 8, 305);
  txtCodage = readOnlyEdit(p, "txtCodage", {78, 302, 326, 20});
  // EncodeFrame writes the bit string here, and SendFrameRecord reads the length of this text, so
  // the field's content drives the send.
  txtCodage->setFont(monospace(8));
  label(p, "Duration :", 8, 327);
  lblNbits = child<QLabel>(p, "lblNbits");
  lblNbits->setGeometry(78, 327, 326, 15);
  label(p, "Used bits :", 214, 286);
  lblUsedBytes = child<QLabel>(p, "lblUsedBytes");
  lblUsedBytes->setGeometry(290, 286, 114, 15);
  for (QLabel* result : {lblNbits, lblUsedBytes}) {
    QPalette navy = result->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    result->setPalette(navy);
  }

  // Uses the panel's bold font through afterCaption, so the "?" lands after the caption as it is
  // drawn.
  Label7 = helpLabel(p, "Label7", afterCaption(panTrame, 120), 0);
}

void TfrmMain::buildScriptPanel(QWidget* client) {
  panScript = boldGroup(client, "panScript", "Script parameters");
  // Two pixels taller than panTrame, at the same position.
  panScript->setGeometry(5, 176, 417, 350);
  panScript->hide();
  QWidget* p = panScript;

  label(p, "Name :", 8, 23);
  txtNomScript = readOnlyEdit(p, "txtNomScript", {50, 20, 358, kEditHeight});

  txtScript = child<QPlainTextEdit>(p, "txtScript");
  txtScript->setGeometry(9, 46, 398, 266);
  txtScript->setFont(monospace(9));
  txtScript->setReadOnly(true);
  txtScript->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab is typed into the script instead of moving focus. F9 and F1 are handled by
  // txtScriptKeyDown through the event filter.
  txtScript->setTabChangesFocus(false);
  txtScript->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtScript->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Stays read-only with the button face until setScriptEditing turns editing on.
  setButtonFace(txtScript);

  butTestSyntaxe = button(p, "butTestSyntaxe", "Test", {9, 320, 40, 20}, false);
  butTestSyntaxe->setToolTip("(F9)");
  // fillInsertionLists fills this list with one Send statement per frame; picking one inserts it
  // at the caret.
  cboListeTrames = dropDown(p, "cboListeTrames", 54, 320, 217);
  cboListeTrames->setToolTip("\"Send (...)\"");
  butAnnulerScript = button(p, "butAnnulerScript", "Cancel", {277, 320, 62, 20}, false);
  butEnregistrerScript = button(p, "butEnregistrerScript", "Save", {345, 320, 62, 20}, false);

  Label6 = helpLabel(p, "Label6", afterCaption(panScript, 120), 0);
}

void TfrmMain::buildStatusBar() {
  stbStatus = new QStatusBar(this);
  stbStatus->setObjectName("stbStatus");
  stbStatus->setSizeGripEnabled(false);
  setStatusBar(stbStatus);

  // The first two panels have fixed widths of 70 and 50 pixels; only the third stretches.
  statusPanel0 = new sorvan::gui::StatusPortPanel(stbStatus);
  statusPanel0->setObjectName("statusPanel0");
  statusPanel0->setFixedWidth(70);
  statusPanel1 = new QLabel(stbStatus);
  statusPanel1->setObjectName("statusPanel1");
  statusPanel1->setFixedWidth(50);
  // The last panel takes the rest of the bar, so longer outcomes stay readable.
  statusPanel2 = new QLabel(stbStatus);
  statusPanel2->setObjectName("statusPanel2");
  statusPanel2->setMinimumWidth(50);
  for (QLabel* panel : {statusPanel1, statusPanel2}) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  stbStatus->addWidget(statusPanel0);
  stbStatus->addWidget(statusPanel1);
  // Stretch factor 1 gives the remaining width of the bar to the outcome panel.
  stbStatus->addWidget(statusPanel2, 1);
}

// Reads every widget pointer made by the build functions, so it must run after all of them.
void TfrmMain::connectHandlers() {
  // Buttons and their menu twin.
  const std::pair<QPushButton*, void (TfrmMain::*)()> buttons[] = {
      {butNouvelleTrame, &TfrmMain::butNouvelleTrameClick},
      {butNouveauScript, &TfrmMain::butNouveauScriptClick},
      {butCopier, &TfrmMain::butCopierClick},
      {butSupprimer, &TfrmMain::butSupprimerClick},
      {butModifier, &TfrmMain::butModifierClick},
      {butEnvoyer, &TfrmMain::butEnvoyerClick},
      {butEnregistrerTrame, &TfrmMain::butEnregistrerTrameClick},
      {butAnnulerTrame, &TfrmMain::butAnnulerTrameClick},
      {butTestSyntaxe, &TfrmMain::butTestSyntaxeClick},
      {butAnnulerScript, &TfrmMain::butAnnulerScriptClick},
      {butEnregistrerScript, &TfrmMain::butEnregistrerScriptClick},
  };
  // The slots take no arguments, so the clicked(bool) value is dropped.
  for (const auto& [b, handler] : buttons) connect(b, &QPushButton::clicked, this, handler);

  const std::pair<QAction*, void (TfrmMain::*)()> actions[] = {
      {mnuHardware, &TfrmMain::mnuHardwareClick},
      {LoadConfiguration, &TfrmMain::LoadConfigurationClick},
      {mnuSaveConfiguration, &TfrmMain::mnuSaveConfigurationClick},
      {mnuQuitter, &TfrmMain::mnuQuitterClick},
      {mnuConDec, &TfrmMain::mnuConDecClick},
      {mnuEnvoyer, &TfrmMain::butEnvoyerClick},
      {mnuReduire, &TfrmMain::mnuReduireClick},
      {mnuAgrandir, &TfrmMain::mnuAgrandirClick},
      {mnuResterAuDessus, &TfrmMain::mnuResterAuDessusClick},
      {mnuTraces, &TfrmMain::mnuTracesClick},
      {acAideIndex, &TfrmMain::acAideIndexExecute},
      {acAideContent, &TfrmMain::acAideContentExecute},
      {mnuSchematic, &TfrmMain::mnuSchematicClick},
      {mnuVersion, &TfrmMain::mnuVersionClick},
  };
  for (const auto& [a, handler] : actions) connect(a, &QAction::triggered, this, handler);
  // The Help menu items trigger the shortcut actions, so a key press and a menu click both reach
  // the same single handler.
  connect(mnuAide, &QAction::triggered, acAideIndex, &QAction::trigger);
  connect(mnuIndex, &QAction::triggered, acAideContent, &QAction::trigger);

  // The list: mouse clicks here; keyboard moves of the selection through eventFilter.
  connect(lstTrames, &QListWidget::itemClicked, this, &TfrmMain::lstTramesClick);
  connect(lstTrames, &QListWidget::itemDoubleClicked, this, &TfrmMain::lstTramesDblClick);

  // One change handler for the seven value lists: it recomputes the baud labels.
  for (QComboBox* c :
       {cboBit, cboSettle, cboBounce, cboJitter, cboGBitNumber, cboGlitchAvant, cboGlitchPendant}) {
    // All seven lists share this handler, which reads only cboBit. A change to any list therefore
    // recomputes the same baud labels. FillParameterLists blocks these signals while it fills the
    // lists.
    connect(c, &QComboBox::currentIndexChanged, this, &TfrmMain::cboBitChange);
  }
  // toggled also fires when code calls setChecked, not only on a user's click.
  connect(chkBounce, &QCheckBox::toggled, this, &TfrmMain::chkBounceClick);
  connect(chkJitter, &QCheckBox::toggled, this, &TfrmMain::chkJitterClick);
  connect(chkGlitch, &QCheckBox::toggled, this, &TfrmMain::chkGlitchClick);
  // activated fires only on a user's choice, so the clear and refill in fillInsertionLists insert
  // nothing into the script.
  connect(cboListeTrames, &QComboBox::activated, this, &TfrmMain::cboListeTramesClick);

  // Clicks on pictures and "?" labels, keys of the list and the script, double-clicks in it.
  for (QObject* o : {static_cast<QObject*>(imgUp), static_cast<QObject*>(imgDown),
                     static_cast<QObject*>(lblAideListe), static_cast<QObject*>(Label7),
                     static_cast<QObject*>(Label6), static_cast<QObject*>(Label27),
                     static_cast<QObject*>(lstTrames), static_cast<QObject*>(txtScript),
                     static_cast<QObject*>(txtScript->viewport())}) {
    // txtScript and its viewport are both filtered: key presses go to the edit, and mouse
    // double-clicks go to the viewport.
    o->installEventFilter(this);
  }

  tmrDll = new QTimer(this);
  tmrDll->setObjectName("tmrDll");
  tmrDll->setInterval(1);
  tmrDll->setTimerType(Qt::PreciseTimer);
  // Set up with a 1 ms precise interval, but not started here.
  connect(tmrDll, &QTimer::timeout, this, &TfrmMain::tmrDllTimer);
  tmrRemote = new QTimer(this);
  tmrRemote->setObjectName("tmrRemote");
  tmrRemote->setInterval(500);
  connect(tmrRemote, &QTimer::timeout, this, &TfrmMain::tmrRemoteTimer);
  // Runs every 500 ms from construction onward.
  tmrRemote->start();
}
