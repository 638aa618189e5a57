// The teacher password at the gate: typed, edited and pasted as in any password field, and not
// left in the program's memory once it is checked.
#include <sodium.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cctype>
#include <cstring>
#include <string>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "ui/PasswordPrompt.h"

using namespace parlara;

namespace {

// Types a Latin-1 text key by key (never building it as one text of the program's kind).
void typeKeys(QWidget* field, const char* keys) {
    for (const char* k = keys; *k; ++k) QTest::keyClick(field, *k);
}

// Whether the process's memory holds the text as UTF-16 (as a line edit keeps it). The text is
// compared character by character from its Latin-1 form, so the search adds no copy of its own.
bool memoryHoldsUtf16(const char* text) {
    QFile maps("/proc/self/maps");
    QFile mem("/proc/self/mem");
    if (!maps.open(QIODevice::ReadOnly) || !mem.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qWarning("cannot read this process's memory");
        return true;
    }
    const size_t length = std::strlen(text);
    std::string region;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 2 || !f[1].startsWith("rw") || line.contains("[v")) continue;
        const QList<QByteArray> range = f[0].split('-');
        const quint64 from = range[0].toULongLong(nullptr, 16),
                      to = range[1].toULongLong(nullptr, 16);
        region.resize(size_t(to - from));
        if (!mem.seek(qint64(from)) ||
            mem.read(region.data(), qint64(region.size())) != qint64(region.size())) {
            continue;
        }
        for (size_t i = 0; i + 2 * length <= region.size(); ++i) {
            size_t k = 0;
            while (k < length && region[i + 2 * k] == text[k] && region[i + 2 * k + 1] == 0) ++k;
            if (k == length) return true;
        }
    }
    return false;
}

}  // namespace

class TestPasswordField : public QObject {
    Q_OBJECT

    // Runs the gate with the prompt answered by `answer`; true when it let the teacher in.
    bool gate(const std::function<void(PasswordPrompt*)>& answer) {
        ScopedDialogs seam;
        seam->answer(ScriptedDialogs::DialogScript([&](QDialog* dialog) {
            auto* prompt = qobject_cast<PasswordPrompt*>(dialog);
            if (!prompt) return -1;
            prompt->show();
            answer(prompt);
            return prompt->result();
        }));
        return PasswordAccepted();
    }

    // The stored hash of the lower-cased password, made without a UTF-16 copy of it.
    static void storePassword(const char* password) {
        std::string lower(password);
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        char hash[crypto_pwhash_STRBYTES];
        QVERIFY(sodium_init() >= 0);
        QVERIFY(crypto_pwhash_str(hash, lower.data(), lower.size(),
                                  crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                  crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0);
        sodium_memzero(lower.data(), lower.size());
        opts().Password = QString::fromLatin1(hash);
        opts().UsePassword = true;
    }

  private slots:
    // Editing works on the characters typed, though the line edit only ever holds stand-ins.
    void editing_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("typed") << "type:Lemon" << true;
        QTest::newRow("a wrong letter taken back") << "type:Lemox|Backspace|type:n" << true;
        QTest::newRow("a letter deleted in the middle")
            << "type:Lemmon|Left|Left|Left|Backspace" << true;
        QTest::newRow("Delete ahead of the cursor") << "type:Lemonx|Left|Delete" << true;
        QTest::newRow("typed over a selection") << "type:Lxxxn|Left|Shift+Left|Shift+Left|"
                                                   "Shift+Left|type:emo"
                                                << true;
        QTest::newRow("all selected and typed again") << "type:apple|SelectAll|type:lemon" << true;
        QTest::newRow("inserted at the start") << "type:emon|Home|type:L" << true;
        QTest::newRow("pasted") << "paste:LEMON" << true;
        QTest::newRow("wrong") << "type:Melon" << false;
        QTest::newRow("one letter short") << "type:Lemon|Backspace" << false;
    }
    void editing() {
        QFETCH(QString, steps);
        QFETCH(bool, accepted);
        storePassword("lemon");
        const bool in = gate([&](PasswordPrompt* prompt) {
            QLineEdit* field = prompt->Text1;
            for (const QString& step : steps.split('|')) {
                if (step.startsWith("type:")) typeKeys(field, step.mid(5).toLatin1().constData());
                if (step.startsWith("paste:")) {
                    QApplication::clipboard()->setText(step.mid(6));
                    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                }
                if (step == "Backspace") QTest::keyClick(field, Qt::Key_Backspace);
                if (step == "Delete") QTest::keyClick(field, Qt::Key_Delete);
                if (step == "Left") QTest::keyClick(field, Qt::Key_Left);
                if (step == "Home") QTest::keyClick(field, Qt::Key_Home);
                if (step == "Shift+Left") QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
                if (step == "SelectAll") QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            }
            // The line edit shows one dot a character and holds none of them.
            QVERIFY(!field->text().contains(QRegularExpression("[A-Za-z]")));
            QTest::keyClick(field, Qt::Key_Return);
        });
        QCOMPARE(in, accepted);
        QVERIFY(app().EnteredPassword.isEmpty());
    }

    // Once the gate has checked the password, no copy of it stays in memory as the line edit
    // would keep it (UTF-16), neither as typed nor lower-cased.
    void notLeftInMemory_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("entered") << true;
        QTest::newRow("cancelled") << false;
    }
    void notLeftInMemory() {
        QFETCH(bool, enter);
        storePassword("Zq7xW9pLm3Kv");
        const bool in = gate([&](PasswordPrompt* prompt) {
            typeKeys(prompt->Text1, "Zq7xW9pLm3Kv");
            enter ? QTest::keyClick(prompt->Text1, Qt::Key_Return) : prompt->Command2->click();
        });
        QCOMPARE(in, enter);
        QCoreApplication::processEvents();
        QVERIFY2(!memoryHoldsUtf16("Zq7xW9pLm3Kv"), "the password as typed is still in memory");
        QVERIFY2(!memoryHoldsUtf16("zq7xw9plm3kv"), "the lower-cased password is still in memory");
    }
};

QTEST_MAIN(TestPasswordField)
#include "test_password_field.moc"
