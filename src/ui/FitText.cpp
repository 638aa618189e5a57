#include "ui/FitText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>

namespace parlara {

namespace {

// Texts shrink to no less than this part of their size.
constexpr double kSmallest = 0.6;

int widest(const QFontMetrics& fm, const QString& text) {
    int most = 0;
    for (const QString& line : text.split('\n')) most = std::max(most, fm.horizontalAdvance(line));
    return most;
}

// Whether each heading of a table is whole in its column (a narrower one ends in "...").
bool headingsFit(const QHeaderView* header) {
    if (header->orientation() != Qt::Horizontal) return true;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i)) continue;
        if (HeadingWidthNeeded(header, i) > header->sectionSize(i)) return false;
    }
    return true;
}

// Whether the hint an empty field shows fits inside it.
bool hintFits(const QLineEdit* line) {
    const QString hint = line->placeholderText();
    if (hint.isEmpty()) return true;
    const int frame = line->hasFrame() ? 2 * line->style()->pixelMetric(
                                                 QStyle::PM_DefaultFrameWidth, nullptr, line)
                                       : 0;
    const QMargins margins = line->textMargins();
    return line->fontMetrics().horizontalAdvance(hint) <=
           line->width() - frame - 4 - margins.left() - margins.right();
}

// The style sheet class the control is styled as (its font is set there, not by setFont).
const char* styledAs(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w)) return "QLabel";
    if (qobject_cast<const QHeaderView*>(w)) return "QHeaderView";
    if (qobject_cast<const QLineEdit*>(w)) return "QLineEdit";
    if (qobject_cast<const QCheckBox*>(w)) return "QCheckBox";
    if (qobject_cast<const QRadioButton*>(w)) return "QRadioButton";
    if (qobject_cast<const QGroupBox*>(w)) return "QGroupBox";
    if (qobject_cast<const QComboBox*>(w)) return "QComboBox";
    return "QPushButton";
}

void setPointSize(QWidget* w, const QString& sheet, double points) {
    QFont font = w->font();
    font.setPointSizeF(points);
    w->setFont(font);
    // A style sheet's font wins over setFont: the size goes into the control's own sheet last.
    w->setStyleSheet(sheet + QString(" %1 { font-size: %2pt; }").arg(styledAs(w)).arg(points));
}

class FitOnShow : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* w = static_cast<QWidget*>(object);
            if (!w->isWindow()) return false;
            if (w->layout()) {
                // A laid-out window takes its size as it shows (a message box in its own show
                // handling, after this): measured once it has it.
                QTimer::singleShot(0, w, [w] { FitTexts(w); });
            } else {
                FitTexts(w);
            }
        }
        return false;
    }
};

}  // namespace

int HeadingWidthNeeded(const QHeaderView* header, int section) {
    const QStyle* style = header->style();
    const int margins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int mark =
        header->isSortIndicatorShown()
            ? style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margins / 2
            : 0;
    const QString text = header->model()->headerData(section, header->orientation()).toString();
    return widest(header->fontMetrics(), text) + margins + mark;
}

bool TextFits(const QWidget* w) {
    if (auto* header = qobject_cast<const QHeaderView*>(w)) return headingsFit(header);
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return hintFits(line);
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return true;
        const QRect room = label->contentsRect();
        if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
        return widest(label->fontMetrics(), label->text()) <= room.width() &&
               label->text().count('\n') * label->fontMetrics().lineSpacing() +
                       label->fontMetrics().height() <=
                   std::max(room.height(), label->fontMetrics().height());
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        return group->title().isEmpty() ||
               group->fontMetrics().horizontalAdvance(group->title()) + 16 <= group->width();
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        auto* button = static_cast<const QAbstractButton*>(w);
        return button->text().isEmpty() || button->sizeHint().width() <= button->width();
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        // The chosen entry beside the arrow.
        return combo->currentText().isEmpty() ||
               combo->fontMetrics().horizontalAdvance(combo->currentText()) + 30 <= combo->width();
    }
    if (auto* push = qobject_cast<const QPushButton*>(w)) {
        if (push->text().isEmpty()) return true;
        // Inside the button's border and padding (its style sheet's too).
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        const QRect room =
            push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        return widest(push->fontMetrics(), push->text()) <=
               std::min(room.width(), push->width() - 8);
    }
    return true;
}

void FitTexts(QWidget* window) {
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* w : controls) {
        if (TextFits(w)) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
            // Onto the lines the label has room for, before any smaller.
            const int lines =
                std::max(1, label->contentsRect().height() / label->fontMetrics().lineSpacing());
            if (lines > 1 && !label->text().contains('\n')) label->setWordWrap(true);
            if (TextFits(w)) continue;
        }
        const double size = w->font().pointSizeF();
        if (size <= 0) continue;
        QString sheet = w->styleSheet();
        // Bare declarations ("color: ...; font: ...") become a rule, so that one can follow.
        if (!sheet.trimmed().isEmpty() && !sheet.contains('{')) {
            sheet = QString("%1 { %2 }").arg(styledAs(w), sheet);
        }
        for (double points = size - 0.5; points >= size * kSmallest; points -= 0.5) {
            setPointSize(w, sheet, points);
            if (TextFits(w)) break;
        }
    }
}

void FitTextsWhenShown() {
    static FitOnShow* fitter = nullptr;
    if (fitter) return;
    fitter = new FitOnShow(qApp);
    qApp->installEventFilter(fitter);
}

}  // namespace parlara
