// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The export table: one row for each file the main window's File menu saves
// and `quorvane-cli export FORMAT` writes. A row gives the file's
// extension, its save prompt, its menu item, its command-line name, what the
// save does afterwards and its writer. The window builds its menu items,
// their enabled states and their saves from the rows; the command line, its
// completion and its manual page list the rows' names. Adding a format is
// one row and its writer.
#include <span>
#include <string>
#include <string_view>

#include "core/InputRules.h"
#include "core/Parabola.h"

namespace quorvane {

enum class ExportFormat { Text, ExcelText, Stream, Tabular, Hpgl, Plotter, Dxf, InputValues };

// What a save does once the file is written.
enum class AfterSave {
    Confirm,        // OK box with the application title
    ConfirmAndOpen, // the same box, then the desktop opens the file
    AskToView,      // Yes/No box "View Saved File?"; Yes opens the file
};

// What the writers read: the results of one calculation and the texts it ran
// with. Texts are UTF-8, as the boxes and the label show them.
struct ExportSource {
    const PointTable* table = nullptr;
    std::string diameterText;    // txtDiameter
    std::string depthText;       // txtDepth (the f/D in that input mode)
    std::string pointsText;      // txtPoints
    std::string focalLengthText; // lblFocalLength, the "0.00" form
    std::string reportText;      // Text1
    // The user's decimal separator, for the text and spreadsheet text files.
    // The CAD point, HP-GL/2, plotter and DXF files always write '.'.
    char separator = '.';
};

// The source of a completed calculation: its table, the box texts as its
// Calculate left them, the focal length as the label shows it and the report
// as the calculation wrote it.
ExportSource ExportSourceOf(const ParabolaResults& results, const InputTexts& texts,
                            char separator);

// Appends the file's bytes to `out`; may raise RuntimeError after appending
// part of them.
using ExportWriter = void (*)(const ExportSource& source, std::string& out);
// The name the save offers, extension included.
using ExportDefaultName = std::string (*)(const ExportSource& source, std::string_view extension);

struct ExportRow {
    ExportFormat id;
    const char* commandName; // quorvane-cli export FORMAT
    const char* extension;   // appended to a typed name that does not end in it
    const char* prompt;   // the name box's prompt; nullptr: the prompt composed for the extension
    const char* menuName; // the menu item's object name
    const char* menuText;
    // The item's place among the File menu's export items, from 1; 0: the
    // window places the item itself (next to the command that loads the file).
    int menuPlace;
    AfterSave afterSave;
    ExportDefaultName defaultName;
    ExportWriter write;
};

// Every row, in the order the command line names them.
std::span<const ExportRow> ExportTable();

const ExportRow& ExportRowFor(ExportFormat format);
// The row of a command-line name; nullptr when there is none.
const ExportRow* ExportRowNamed(std::string_view commandName);

// "Parabola Diameter " + diameter + " Depth " + depth + extension.
std::string ParabolaFileName(const ExportSource& source, std::string_view extension);

void AppendExport(ExportFormat format, const ExportSource& source, std::string& out);

// The whole file as bytes.
std::string ExportBytes(ExportFormat format, const ExportSource& source);

} // namespace quorvane
