// SPDX-License-Identifier: GPL-2.0-or-later
// Every embedded design reads cleanly, its pictures are there in the format and size it states, and every
// handler of every window is bound to an element of that window's design.
#include "app/Application.h"
#include "ui/Design.h"
#include "ui/Form.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

class Designs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app::initRuntime(); }
};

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
            const QByteArray data = ui::pictureData(name, ref);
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
        }
    }
}

TEST_F(Designs, EveryWindowHasADesignAndItsHandlersNameItsElements) {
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
                EXPECT_TRUE(e->kind != ui::Kind::Timer && e->kind != ui::Kind::Line && e->kind != ui::Kind::Shape &&
                            e->kind != ui::Kind::TextBox && e->kind != ui::Kind::Frame)
                    << element.toStdString();
            }
        }
    }
    forms.reset();
}

} // namespace
