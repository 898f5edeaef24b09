// SPDX-License-Identifier: GPL-2.0-or-later
// Every embedded design reads cleanly, its pictures are there in the format and size it states, and every
// handler of every window is bound to an element of that window's design. Rules over the ways between windows:
// chains that run both ways with their buttons shown exactly where they lead somewhere, menu items and picture
// buttons that are enabled and open a window of the program, and every game window within reach of the menus.
#include "shell/Shell.h"
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/Form.h"
#include "ui/Picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

class Designs : public testing_support::ProgramData {};

TEST_F(Designs, EveryDesignReadsAndItsPicturesMatchIt) {
    const QStringList names = ui::embeddedDesignNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const ui::WindowDesign* design = nullptr;
        try {
            design = &ui::designOf(name);
        } catch (const ui::DesignError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        std::vector<ui::PictureRef> pictures;
        if (design->icon) pictures.push_back(*design->icon);
        for (const auto& e : design->elements)
            if (e.picture) pictures.push_back(*e.picture);
        for (const ui::PictureRef& ref : pictures) {
            const QByteArray data = testing_support::pictureData(name, ref);
            ASSERT_FALSE(data.isEmpty()) << "missing picture " << ref.file.toStdString();
            QBuffer buffer;
            buffer.setData(data);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            const QString format = QString::fromLatin1(reader.format()).toUpper();
            const QString expected = ref.format == "JPEG" ? "JPEG" : ref.format;
            EXPECT_EQ(format == "JPG" ? QString("JPEG") : format, expected) << ref.file.toStdString();
            const QImage image = reader.read();
            EXPECT_EQ(image.size(), QSize(ref.width, ref.height)) << ref.file.toStdString();
            // Elements take their size from the design before their picture is decoded: what an element shows
            // decodes to that size.
            const ui::Picture shown = ui::Picture::load(ui::picturePath(name, ref), ref.size());
            ASSERT_NE(shown.image(), nullptr) << ref.file.toStdString();
            EXPECT_EQ(shown.image()->size(), image.size()) << ref.file.toStdString();
        }
    }
}

// The index by engine that is packed with the designs lists each design under the engine its Engine block names.
TEST_F(Designs, TheIndexByEngineListsEachDesignUnderItsEngine) {
    std::map<QString, QStringList> expected;
    for (const QString& name : ui::embeddedDesignNames())
        if (const QString engine = ui::designOf(name).engine.name; !engine.isEmpty()) expected[engine] << name;
    ASSERT_GT(expected.size(), 10u);
    for (const auto& [engine, windows] : expected)
        EXPECT_EQ(ui::designsOfEngine(engine), windows) << engine.toStdString();
}

// The program holds every committed design file byte for byte, and files with equal contents in one stored copy,
// which is decoded once for pictures of both names.
TEST_F(Designs, TheEmbeddedFilesAreTheCommittedOnesWithEqualFilesStoredOnce) {
    const QString source = qEnvironmentVariable("VOSTREMI_SOURCE_DIR") + QStringLiteral("/designs/");
    std::map<QByteArray, std::pair<const uchar*, QString>> storedAt; // contents -> stored copy, first path
    int sharing = 0;
    for (const QString& name : ui::embeddedDesignNames()) {
        const QStringList committed = QDir(source + name).entryList(QDir::Files);
        EXPECT_EQ(QDir(QStringLiteral(":/designs/") + name).entryList(QDir::Files), committed) << name.toStdString();
        for (const QString& file : committed) {
            const QString path = QStringLiteral(":/designs/%1/%2").arg(name, file);
            QFile embedded(path), original(source + name + '/' + file);
            ASSERT_TRUE(embedded.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray bytes = embedded.readAll();
            EXPECT_TRUE(bytes == original.readAll()) << path.toStdString();
            const uchar* stored = QResource(path).data();
            const auto [first, added] = storedAt.emplace(bytes, std::pair(stored, path));
            EXPECT_EQ(first->second.first, stored) << path.toStdString() << " is stored twice";
            if (added || file.endsWith(QLatin1String(".form"))) continue;
            if (++sharing > 1) continue;
            const QSize size = QImage::fromData(bytes).size();
            const ui::Picture one = ui::Picture::load(first->second.second, size),
                              other = ui::Picture::load(path, size);
            ASSERT_FALSE(one.isEmpty() || other.isEmpty());
            EXPECT_EQ(one.image()->cacheKey(), other.image()->cacheKey()) << path.toStdString();
        }
    }
    EXPECT_GT(sharing, 0);
}

// A Click handler is bound only to an element the child can click: a picture, a picture box, a label, a button, an
// option or a menu item; never to a timer, a line, a shape, a text box (a count the child reads) or a frame.
TEST_F(Designs, EveryWindowHasADesignAndItsHandlersNameItsElements) {
    const std::set<ui::Kind> clickable{ui::Kind::PictureBox,    ui::Kind::Image,        ui::Kind::Label,
                                       ui::Kind::CommandButton, ui::Kind::OptionButton, ui::Kind::Menu};
    auto& forms = ui::Forms::instance();
    for (const QString& name : forms.names()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(ui::embeddedDesignNames().contains(name)) << "no design";
        const ui::WindowDesign& design = ui::designOf(name);
        for (const auto& [element, event] : forms.byName(name).bindings()) {
            const ui::ElementDesign* e = design.find(element);
            ASSERT_NE(e, nullptr) << "handler for a missing element " << element.toStdString();
            if (event == ui::Event::Timer) {
                EXPECT_EQ(e->kind, ui::Kind::Timer) << element.toStdString();
            }
            if (event == ui::Event::Click) {
                EXPECT_TRUE(clickable.count(e->kind))
                    << element.toStdString() << " is a " << ui::kindName(e->kind).toStdString();
            }
        }
    }
    forms.reset();
}

// The designs of the program, read.
std::vector<const ui::WindowDesign*> allDesigns() {
    std::vector<const ui::WindowDesign*> out;
    for (const QString& name : ui::embeddedDesignNames()) out.push_back(&ui::designOf(name));
    return out;
}

TEST_F(Designs, ChainsRunBothWaysAndTheirButtonsShowExactlyWhereTheyLead) {
    for (const ui::WindowDesign* d : allDesigns()) {
        SCOPED_TRACE(d->name.toStdString());
        if (!d->next.isEmpty() && ui::designExists(d->next)) {
            EXPECT_EQ(ui::designOf(d->next).previous, d->name);
        }
        if (!d->previous.isEmpty() && ui::designExists(d->previous)) {
            EXPECT_EQ(ui::designOf(d->previous).next, d->name);
        }
        for (const auto& [button, target] : {std::pair{QStringLiteral("CmdAvanzar"), d->next},
                                             std::pair{QStringLiteral("CmdRetroceder"), d->previous}}) {
            const ui::ElementDesign* e = d->find(button);
            if (target.isEmpty()) {
                EXPECT_TRUE(!e || !e->visible) << button.toStdString() << " shown but leads nowhere";
            } else {
                ASSERT_TRUE(e) << button.toStdString() << " missing";
                EXPECT_TRUE(e->visible) << button.toStdString() << " hidden";
                EXPECT_EQ(e->kind, ui::Kind::CommandButton);
            }
        }
    }
}

TEST_F(Designs, EveryWayInIsEnabledAndOpensAWindowOfTheProgramAndEveryDesignIsRegistered) {
    for (const ui::WindowDesign* d : allDesigns()) {
        SCOPED_TRACE(d->name.toStdString());
        EXPECT_TRUE(ui::Forms::instance().known(d->name)) << "no engine registers it";
        // Game-menu items and picture buttons: nothing in the program disables them once they are shown.
        for (const auto& e : d->elements) {
            if (e.opens.isEmpty()) continue;
            EXPECT_TRUE(ui::Forms::instance().known(e.opens)) << e.name.toStdString();
            EXPECT_TRUE(e.enabled) << e.name.toStdString();
        }
        // The picture buttons of the button and category windows all lead somewhere.
        if (d->engine.name == "PictureButtons") {
            for (const auto& e : d->elements) {
                if (e.kind == ui::Kind::CommandButton && e.name != "CmdSalir") {
                    EXPECT_FALSE(e.opens.isEmpty()) << e.name.toStdString();
                }
            }
        }
    }
}

TEST_F(Designs, EveryGameWindowIsWithinReachOfTheMenus) {
    // From the game menu's items and the picture buttons, along the chains.
    QStringList queue;
    QSet<QString> reached;
    for (const ui::WindowDesign* d : allDesigns())
        for (const auto& e : d->elements)
            if (!e.opens.isEmpty()) queue << e.opens;
    while (!queue.isEmpty()) {
        const QString name = queue.takeFirst();
        if (reached.contains(name) || !ui::designExists(name)) continue;
        reached.insert(name);
        const ui::WindowDesign& d = ui::designOf(name);
        for (const QString& n : {d.next, d.previous})
            if (!n.isEmpty()) queue << n;
    }
    const QStringList shell = shell::engines();
    for (const ui::WindowDesign* d : allDesigns()) {
        if (!shell.contains(d->engine.name)) {
            EXPECT_TRUE(reached.contains(d->name)) << d->name.toStdString();
        }
    }
}

// The play-through plays every window whose engine is not the shell's; it names the shell's engines as the shell does.
TEST_F(Designs, ThePlayThroughKnowsTheShellsEngines) {
    QFile file(qEnvironmentVariable("VOSTREMI_SOURCE_DIR") + QStringLiteral("/tools/playthrough/play.py"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch set =
        QRegularExpression(QStringLiteral("^SHELL_ENGINES = \\{([^}]*)\\}"), QRegularExpression::MultilineOption)
            .match(text);
    ASSERT_TRUE(set.hasMatch()) << "play.py sets SHELL_ENGINES = {...} on one line";
    QSet<QString> named;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("\"([^\"]*)\"")).globalMatch(set.captured(1)))
        named.insert(m.captured(1));
    const QStringList engines = shell::engines();
    EXPECT_EQ(named, QSet<QString>(engines.begin(), engines.end()));
}

} // namespace
