// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's commands that need results: enabled exactly while a
// completed calculation's results are ready (btnSave follows them too).
namespace quorvane::test {

inline constexpr const char* kResultItems[] = {"mnuFileView",
                                               "mnuFileLinearDistanceTotal",
                                               "mnuFileViewVolume",
                                               "mnuFileSaveStreamFile",
                                               "mnuSaveDataToExcelTxtFile",
                                               "mnuFileSaveTxtFile",
                                               "mnuFileSaveTabularFile",
                                               "mnuFileSaveDXFFile",
                                               "mnuFileSaveInputValues",
                                               "mnuFileSaveinExcel",
                                               "mnuFileSaveHPGL2File",
                                               "mnuFileSaveCorelDrawFile",
                                               "mnuFileSaveGraphicToBmp",
                                               "mnuPrinttoPrinter",
                                               "mnuPrint",
                                               "mnuToolsBuildTemplates",
                                               "mnuToolsPerformance"};

} // namespace quorvane::test
