import QtQuick
import QtTest
import Qt.labs.settings
import Velmora

// A settings file holding both seats' Custom ranges, two profiles and the
// appearance, with the line of the OOP Custom ranges damaged as an edit or a
// cut leaves it: the start reads every line on its own, so the settings
// after that line are kept through the start and a later save; the file as
// found is kept beside it under a name of its own, and the window says which
// setting's line was damaged (the Setup page, where that store cannot be
// read).
Item {
    id: host
    width: 1540
    height: 1300

    Component {
        id: shellComp
        AppShell { anchors.fill: parent; controller: appController }
    }

    SetupPageCase {
        name: "SetupDamagedFile"
        pageAtStart: false

        readonly property Settings ui: Settings { category: "ui" }
        readonly property string path: appController.storeFile.fileName()
        readonly property var oopTree: [{ id: "o1", type: "range", name: "BTN open", value: "AA, KK, QQ:0.5" },
            { id: "f", type: "folder", name: "F", children: [{ id: "o2", type: "range", name: "CO", value: "JJ, TT:0.25" }] }]
        readonly property var ipTree: [{ id: "i1", type: "range", name: "BB call", value: "99, 88, AKs" }]
        readonly property var profileList: [
            { id: "p1", name: "Deep", createdAt: "2026-01-01T00:00:00.000Z", data: { starting_pot: 40, effective_stack: 200 } },
            { id: "p2", name: "Fast", createdAt: "2026-01-02T00:00:00.000Z", data: { starting_pot: 20, effective_stack: 100 } }]
        property string fileBefore: ""

        function fileText(at) {
            var got = appController.readTextFile("file://" + at)
            return got.ok ? String(got.text) : null
        }
        function putFile(at, text) { compare(appController.saveTextFile("file://" + at, text).ok, true) }
        // A text value as QSettings writes it into its file.
        function ini(text) { return '"' + text.replace(/\\/g, "\\\\").replace(/"/g, '\\"') + '"' }

        function initTestCase() { fileBefore = fileText(path) || "" }
        function cleanupTestCase() { putFile(path, fileBefore) }

        function test_a_damaged_line_costs_no_setting_after_it_data() {
            var dropQuote = function(line) { return line.slice(0, -1) }
            return [
                { tag: "whole file", damage: function(line) { return line } },
                { tag: "closing quote taken out", damage: dropQuote, readsWhole: true },
                { tag: "line cut in the middle", damage: function(line) { return line.slice(0, line.length >> 1) } },
                { tag: "line cut after a backslash", damage: function(line) { return line.slice(0, line.indexOf("\\", 60) + 1) } },
                { tag: "Windows line ends, closing quote taken out", damage: dropQuote, readsWhole: true, breaks: "\r\n" },
                { tag: "two lines without their closing quote", damage: dropQuote, readsWhole: true, profilesToo: true }
            ]
        }

        function test_a_damaged_line_costs_no_setting_after_it(data) {
            // The OOP store first, as the program puts stores into the file in place.
            var oopText = JSON.stringify(oopTree)
            var oopLine = "oopCustomRangesJson=" + ini(oopText)
            var damagedLine = data.damage(oopLine)
            var profilesLine = "profilesJson=" + ini(JSON.stringify(profileList))
            if (data.profilesToo)
                profilesLine = data.damage(profilesLine)
            var text = ["[ranges]", damagedLine, "ipCustomRangesJson=" + ini(JSON.stringify(ipTree)), "",
                        "[settings_profiles]", profilesLine, "",
                        "[ui]", "accentHex=#ff8800", "darkMode=false", ""].join(data.breaks || "\n")
            putFile(path, text)
            var found = fileText(path), earlier = path + ".damaged"
            // An earlier copy of a damaged file stays as it is.
            putFile(earlier, "an earlier copy")

            var start = settingsSandbox.startAgain()
            var shell = createTemporaryObject(shellComp, host)
            page = findChild(shell, "projectPage")
            shell.resetToNewProject()
            shell.requestNavigate(1)
            tryCompare(page, "visible", true)
            var notice = findChild(shell, "settingsNotice"), oopWarning = findChild(page, "oopStoreWarning")
            var damaged = damagedLine !== oopLine
            compare([start.damaged, fileText(earlier), start.copy === earlier, notice.visible],
                    [!damaged ? [] : ["ranges/oopCustomRangesJson"].concat(data.profilesToo ? ["settings_profiles/profilesJson"] : []),
                     "an earlier copy", false, damaged])
            if (damaged) {
                compare(fileText(start.copy), found, "the file as found kept whole")
                compare(findChild(notice, "settingsNoticeText").text, "Your settings file " + path
                        + " had a damaged line, which took in the settings after it. Each line is now read on its own:"
                        + " every setting after it is kept, and the damaged one (OOP Custom ranges"
                        + (data.profilesToo ? ", settings profiles" : "") + ") is read up to the end of its line."
                        + " The file as it was is kept as " + start.copy + ".")
            } else {
                compare([start.copy, fileText(path)], ["", found], "a whole file is neither copied nor written")
            }

            // Every setting after the damaged line, in the window.
            compare([names(page.ipCustomRanges), names(page.settingsProfiles), shell.theme.dark,
                     String(shell.theme.accentOverride)], [["BB call"], ["Deep", "Fast"], false, "#ff8800"])
            if (!damaged || data.readsWhole) {
                compare([names(page.oopCustomRanges), oopWarning.shown], [["BTN open", "F"], false])
            } else {
                // What the cut line still holds is kept aside, and the page says so.
                var kept = stored(ranges, "oopCustomRangesJsonBackup")
                verify(kept.length > 20 && oopText.indexOf(kept) === 0, kept)
                compare([page.oopCustomRanges, oopWarning.shown], [[], true])
            }

            // A save afterwards keeps them all in the file.
            saveProfile("New")
            compare(names(JSON.parse(stored(profiles, "profilesJson"))), ["Deep", "Fast", "New"])
            compare(names(JSON.parse(stored(ranges, "ipCustomRangesJson"))), ["BB call"])
            compare([String(ui.value("accentHex")), String(ui.value("darkMode"))], ["#ff8800", "false"])
        }
    }
}
