import QtQuick
import QtTest
import Velmora

// Opening a project over another, as the Home page opens it: each value of the project state
// as a file may hold it (missing, null, of another type, a fraction past its bound, out of its
// range) refuses the file naming its key, or reaches the shell and the Setup page as the file's
// value; none leaves the previous project's value in place. A size text typed past what a file
// keeps is refused by its field; the longest it takes is saved and opened again.
Item {
    id: host
    width: 1540
    height: 1000

    Component {
        id: shellComp
        AppShell { anchors.fill: parent; controller: appController }
    }

    TestCase {
        name: "ProjectValues"
        when: windowShown

        property var shell: null
        property int serial: 0

        function init() { shell = createTemporaryObject(shellComp, host) }
        function child(name) { return findChild(shell, name) }
        function fileUrl() { return scratchDirUrl + "/values-" + (++serial) + ".velmoraproj" }
        function pad(text, length) { return text + new Array(length - text.length + 1).join(" ") }

        // Key, kind, bounds (a text's longest), the previous project's value and the saved one.
        readonly property var keys: {
            var out = [["boardText", "text", [64], "AhKsQd7c", "QsJh2h"], ["oopRangeText", "text", [50000], "AA", "QQ,AKs"],
                       ["ipRangeText", "text", [50000], "TT", "JJ,AQs"], ["betSizesText", "text", [1000], "10", "52"],
                       ["maxIterations", "count", [0, 2147483647], 35, 400], ["startingPot", "count", [1, 100000], 150, 180],
                       ["effectiveStack", "count", [1, 100000], 800, 910], ["threadCount", "count", [0, 2147483647], 3, 2],
                       ["startingStreet", "street", [], "turn", "flop"], ["targetExploitability", "real", [0, 100], 0.5, 0.25],
                       ["rakePercent", "real", [0, 100], 5, 2.5], ["rakeCap", "count", [0, 1000000], 20, 30]]
            for (var seat of ["oop", "ip"]) {
                for (var street of ["Flop", "Turn", "River"]) {
                    out.push([seat + street + "BetSizesText", "text", [1000], "33", "75"],
                             [seat + street + "RaiseSizesText", "text", [1000], "60", "45"],
                             [seat + street + "AddAllIn", "flag", [], true, false])
                    if (seat === "oop")
                        out.push(["oop" + street + "DontDonk", "flag", [], true, false])
                }
            }
            return out.concat([["oopAddAllInIfJamLtEnabled", "flag", [], true, false],
                               ["oopAddAllInIfJamLtPct", "real", [0, 1000], 40, 30],
                               ["ipAddAllInIfJamLtEnabled", "flag", [], true, false],
                               ["ipAddAllInIfJamLtPct", "real", [0, 1000], 45, 35]])
        }
        // How a refusal names a number outside its field's range, or a range too long to read.
        readonly property var labels: ({ startingPot: "Starting Pot", effectiveStack: "Effective Stack",
            rakePercent: "Rake (%)", rakeCap: "Rake Cap", targetExploitability: "Target Exploitability (%)",
            oopAddAllInIfJamLtPct: "Add all-in if jam less than (OOP, % pot)",
            ipAddAllInIfJamLtPct: "Add all-in if jam less than (IP, % pot)", oopRangeText: "OOP range", ipRangeText: "IP range" })

        // What a file holds for a key, and what the Setup page then shows: "refused" or the value.
        function casesOf(kind, b, saved) {
            var no = "refused"
            var kinds = {
                text: () => [["a number", 7, no], ["as long as its field takes", pad(saved, b[0]), pad(saved, b[0])],
                             ["a character past its bound", pad(saved, b[0] + 1), no]],
                count: () => [["a word", "many", no], ["a fraction past its bound", b[1] + 0.4, b[1]],
                              ["that fraction as a text", String(b[1] + 0.4), b[1]], ["one past its bound", b[1] + 1, no],
                              ["below its range", -1, no]],
                real: () => [["a word", "many", no], ["its bound", b[1], b[1]],
                             ["a fraction past its bound", b[1] + 0.0001, no], ["below its range", -1, no]],
                flag: () => [["a number", 1, no], ["a word", "yes", no], ["the text false", "false", false]],
                street: () => [["a number", 1, no], ["no street", "preflop", no]]
            }
            return [["missing", undefined, no], ["null", null, no]].concat(kinds[kind]())
        }

        // The key as the shell and the Setup page show it; every other key as in `state`.
        function shown(key, state) {
            var page = child("projectPage")
            for (var k of keys) {
                if (k[0] !== key && String(shell[k[0]]) !== String(state[k[0]]))
                    return "with " + k[0] + " " + shell[k[0]]
            }
            return !(key in page) || String(page[key]) === String(shell[key]) ? shell[key] : "page " + page[key]
        }

        function test_every_value_is_refused_or_taken_never_left() {
            var previous = {}, saved = {}
            for (var k of keys) {
                previous[k[0]] = k[3]
                saved[k[0]] = k[4]
            }
            shell.applyProjectState(saved)
            var url = fileUrl(), home = child("homePage")
            verify(home._saveProjectTo(url))
            var doc = JSON.parse(appController.readTextFile(url).text)
            var counts = { refused: 0, taken: 0, left: 0, other: 0 }, wrong = []
            for (k of keys) {
                for (var c of casesOf(k[1], k[2], k[4])) {
                    var key = k[0], edited = JSON.parse(JSON.stringify(doc))
                    edited.project[key] = c[1]
                    shell.applyProjectState(previous)
                    shell.syncPagesFromRoot()
                    var file = fileUrl()
                    verify(appController.saveTextFile(file, JSON.stringify(edited)).ok)
                    if (c[2] === "refused") {
                        ignoreWarning(/loadProject: /)
                        ignoreWarning(/Load failed: /)
                    }
                    var opened = home._openProjectFrom(file), value = shown(key, opened ? saved : previous)
                    var outcome = !opened ? "refused" : String(value) === String(previous[key]) ? "left"
                                : String(value) === String(c[2]) ? "taken" : "other"
                    counts[outcome] += 1
                    var named = home.projectError.indexOf("\"" + key + "\"") >= 0
                                || home.projectError.indexOf(labels[key] + ":") >= 0
                    if (outcome !== (c[2] === "refused" ? "refused" : "taken") || (!opened && (!named || String(value) !== String(previous[key]))))
                        wrong.push(key + " " + c[0] + ": " + outcome + " " + value + " " + home.projectError)
                }
            }
            console.log("Project values:", counts.refused, "refused,", counts.taken, "taken,", counts.left,
                        "left as the previous project's,", counts.other, "other")
            compare(wrong, [])
        }

        function typeInto(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (var ch of text)
                keyClick(ch)
        }

        function test_a_size_text_typed_past_what_a_file_keeps() {
            shell.resetToDefaults()
            shell.navIndex = 1
            var page = child("projectPage"), home = child("homePage"), field = findChild(page, "oopRiverBetSizesField")
            typeInto(field, new Array(337).join("33,") + "50")  // 1010 characters
            compare(page.fieldRefusal, "OOP Sizing · River · Bet sizes (%): at most 1000 characters")
            compare([shell.setupBlock.kind, shell.canSolve], ["field", false])
            keyClick(Qt.Key_Tab)
            compare([shell.oopRiverBetSizesText, field.text], ["70", "70"], "the text before the edit")

            var longest = new Array(334).join("33,") + "5"
            typeInto(field, longest)
            compare([page.fieldRefusal, longest.length], ["", 1000])
            keyClick(Qt.Key_Tab)
            for (var inBackground of [false, true]) {
                var url = fileUrl()
                verify(inBackground ? home._saveFromDialog(url) : home._saveProjectTo(url))
                shell.resetToNewProject()
                verify(inBackground ? home._openFromDialog(url) : home._openProjectFrom(url))
                tryCompare(field, "text", longest)
                compare([shell.oopRiverBetSizesText, home.projectError], [longest, ""])
            }
        }
    }
}
