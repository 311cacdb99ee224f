import QtQuick
import QtTest
import Velmora
import "../qml_shell/spots.js" as Spots

// What the trainer deals and how it grades, against real solves of small
// spots: a drill below the root deals the hands that get there as often as
// they do, turn cards come as the deck gives them, and a hand played on an
// opened project is graded with its own EVs or not at all. The draws come
// from a seeded generator, so each run deals the same.
Item {
    id: host
    width: 1540
    height: 1000

    Component {
        id: shellComp
        AppShell { anchors.fill: parent; controller: appController }
    }

    TestCase {
        name: "PlayDeals"
        when: windowShown

        property var shell: null
        property var page: null
        property var engine: null

        function cleanup() {
            if (appController.running) {
                appController.cancelSolve()
                tryCompare(appController, "running", false, 20000)
            }
            appController.clearResults()
        }

        // Uniform numbers in [0, 1) from a seed (mulberry32).
        function seeded(seed) {
            var a = seed >>> 0
            return function () {
                a = (a + 0x6D2B79F5) >>> 0
                var t = Math.imul(a ^ (a >>> 15), a | 1)
                t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
                return ((t ^ (t >>> 14)) >>> 0) / 4294967296
            }
        }

        function solve(spot) {
            shell = createTemporaryObject(shellComp, host)
            shell.resetToNewProject()
            shell.applyProjectState(spot)
            tryCompare(shell, "canSolve", true, 15000)
            appController.startSolveWithConfig(shell._solveMemCfg())
            tryCompare(appController, "statusText", "Done", 60000)
            shell.navIndex = 3
            page = findChild(shell, "resultsPage")
            engine = page.playEngine
            engine.playStepDelayMs = 0
            engine._random = seeded(77)
            page.playMode = true
            waitForRendering(page)
        }

        // The river spot of the trainer's report: several hands never check
        // at the root, and several never bet after the check.
        function riverSpot() {
            var s = Spots.riverSpot(300)
            s.oopRangeText = "AA,KK,QQ,AKs,JTs,98s,A5s,65s"
            s.ipRangeText = "JJ,TT,99,AQs,KQs,QJs,76s,54s"
            s.oopRiverBetSizesText = s.ipRiverBetSizesText = "50,100"
            return s
        }

        function actionIndex(node, prefix) {
            var a = appController.nodeActions(node)
            for (var k = 0; k < a.length; ++k) {
                if (String(a[k].name).indexOf(prefix) === 0)
                    return k
            }
            verify(false, prefix + " at node " + node)
        }
        function childOf(node, prefix) { return appController.nodeActions(node)[actionIndex(node, prefix)].childIndex }
        function key(c1, c2) { return c1 < c2 ? c1 + c2 : c2 + c1 }
        function shareCard(a, b) { return a.substr(0, 2) === b.substr(0, 2) || a.substr(0, 2) === b.substr(2, 2)
                                          || a.substr(2, 2) === b.substr(0, 2) || a.substr(2, 2) === b.substr(2, 2) }

        // The hands of each seat at the node after OOP's check and IP's bet,
        // as Hand Details gives them: OOP's reach there, and IP's at the
        // check times its chance of the bet.
        function reachAfterCheckAndBet() {
            var checked = childOf(0, "Check")
            var bet = childOf(checked, "Bet 50")
            var oop = {}, ip = {}
            for (var r of appController.nodeHandCombos(bet))
                oop[key(r.c1, r.c2)] = r.weight
            var k = actionIndex(checked, "Bet 50")
            for (var q of appController.nodeHandCombos(checked)) {
                if (q.weight * q.actionProbs[k] > 0)
                    ip[key(q.c1, q.c2)] = q.weight * q.actionProbs[k]
            }
            return { checked: checked, bet: bet, oop: oop, ip: ip }
        }

        function cardsOf(text) {
            var out = []
            for (var i = 0; i + 1 < text.length; i += 2)
                out.push(text.substr(i, 2))
            return out
        }

        // Plays OOP's check and IP's bet on the table, both seats the user's,
        // OOP holding `oop` (and IP a hand that bets and leaves it free).
        function playToTheBet(line, oop) {
            if (engine.playSessionStarted)
                engine._resetToRootAndRestartHand()
            else
                engine.startPlaySession("BOTH")
            engine.playStopOnSuboptimalAction = false
            var ip = Object.keys(line.ip).filter(function (h) { return !shareCard(h, oop) })[0]
            engine.oopCard1 = oop.substr(0, 2)
            engine.oopCard2 = oop.substr(2, 2)
            engine.ipCard1 = ip.substr(0, 2)
            engine.ipCard2 = ip.substr(2, 2)
            tryCompare(engine, "playAwaitingUserAction", true, 5000)
            engine.chooseAction(actionIndex(0, "Check"))
            tryVerify(function () { return engine.playAwaitingUserAction && engine.playNode === line.checked }, 5000)
            engine.chooseAction(actionIndex(line.checked, "Bet 50"))
            tryVerify(function () { return engine.playAwaitingUserAction && engine.playNode === line.bet }, 5000)
            engine.playStopOnSuboptimalAction = true
        }

        // Pearson's test of `counts` against `expected` (key -> count), cells
        // expected below 5 pooled; false when the counts lie beyond the 1e-4
        // quantile of the chi-square law (Wilson-Hilferty), which a sound
        // deal of a few hundred hands leaves far behind.
        function fits(counts, expected, what) {
            var chi = 0, cells = 0, poolSeen = 0, poolWant = 0
            for (var k in expected) {
                var seen = counts[k] || 0
                if (expected[k] < 5) {
                    poolSeen += seen
                    poolWant += expected[k]
                    continue
                }
                chi += (seen - expected[k]) * (seen - expected[k]) / expected[k]
                ++cells
            }
            if (poolWant > 0) {
                chi += (poolSeen - poolWant) * (poolSeen - poolWant) / Math.max(poolWant, 1)
                ++cells
            }
            var df = Math.max(1, cells - 1)
            var z = 3.719
            var limit = df * Math.pow(1 - 2 / (9 * df) + z * Math.sqrt(2 / (9 * df)), 3)
            verify(chi < limit, what + ": chi-square " + chi.toFixed(1) + " over " + df + " degrees, limit "
                   + limit.toFixed(1) + "\n" + JSON.stringify(counts) + "\n" + JSON.stringify(expected))
        }

        // A drill deals each seat only hands that get to the node, each pair
        // as often as both seats' reach there (and the cards they leave each
        // other) make it.
        function test_drillDealsByReachAtTheNode() {
            solve(riverSpot())
            var line = reachAfterCheckAndBet()
            verify(Object.keys(line.oop).length < 34, "some of OOP's hands never check")
            playToTheBet(line, Object.keys(line.oop)[0])
            engine.startDrillSpot()
            var deals = 400
            var oopSeen = {}, ipSeen = {}
            for (var i = 0; i < deals; ++i) {
                engine._dealDrillHand()
                var o = key(engine.oopCard1, engine.oopCard2), p = key(engine.ipCard1, engine.ipCard2)
                verify(line.oop[o] > 0, "OOP's " + o + " gets to the node")
                verify(line.ip[p] > 0, "IP's " + p + " gets to the node")
                oopSeen[o] = (oopSeen[o] || 0) + 1
                ipSeen[p] = (ipSeen[p] || 0) + 1
            }
            // A pair's chance: both reaches, where the hands share no card.
            var oopWant = {}, ipWant = {}, total = 0
            for (var a in line.oop) {
                for (var b in line.ip) {
                    if (shareCard(a, b))
                        continue
                    var w = line.oop[a] * line.ip[b]
                    oopWant[a] = (oopWant[a] || 0) + w
                    ipWant[b] = (ipWant[b] || 0) + w
                    total += w
                }
            }
            for (a in oopWant)
                oopWant[a] *= deals / total
            for (b in ipWant)
                ipWant[b] *= deals / total
            fits(oopSeen, oopWant, "OOP's hands")
            fits(ipSeen, ipWant, "IP's hands")
        }

        // On the flop QsJh2h a listed club also deals its diamond: turn cards
        // come in each suit as often as the deck (without the board and the
        // four hole cards) holds it, and the node's frequencies say so.
        function test_turnCardsComeAsTheDeckHoldsThem() {
            var s = Spots.riverSpot(60)
            s.boardText = "QsJh2h"
            s.startingStreet = "flop"
            s.oopRangeText = "AA,KK,AKs,A5s"
            s.ipRangeText = "JJ,TT,AQs,65s"
            solve(s)
            var checked = childOf(0, "Check")
            var turn = childOf(checked, "Check")
            var cards = appController.nodeActions(turn)
            compare(appController.nodeMeta(turn).nodeType, "chance")
            var share = {}
            for (var c of cards)
                share[c.name] = Math.round(c.frequency * 49)
            compare([share["5c"], share["5h"], share["5s"], share["5d"]], [2, 1, 1, undefined],
                    "a listed club stands for itself and its diamond")

            var hands = 120
            var seen = { c: 0, d: 0, h: 0, s: 0 }, want = { c: 0, d: 0, h: 0, s: 0 }
            for (var i = 0; i < hands; ++i) {
                if (i === 0)
                    engine.startPlaySession("BOTH")
                else
                    engine._resetToRootAndRestartHand()
                engine.playTickTimer.stop()
                engine._advancePlayByActionIndex(actionIndex(0, "Check"))
                engine._advancePlayByActionIndex(actionIndex(checked, "Check"))
                compare(engine.playNode, turn)
                var out = cardsOf(engine.playBoardText + engine.oopCard1 + engine.oopCard2 + engine.ipCard1
                                  + engine.ipCard2)
                for (var suit in want)
                    want[suit] += (13 - out.filter(function (c) { return c.charAt(1) === suit }).length) / 45
                engine._autoHandleChanceNode()
                engine.playTickTimer.stop()
                var dealt = engine.playBoardText.substr(6, 2)
                verify(out.indexOf(dealt) < 0, dealt + " is still in the deck")
                seen[dealt.charAt(1)]++
                compare(page._boardFromTreeSelections(), engine.playBoardText, "the tree shows the card dealt")
            }
            verify(seen.d > 0, "diamonds are dealt")
            fits(seen, want, "turn suits")

            // The turn 6h, OOP holding 5c5h: the river 5d is offered, as the
            // listed 5c's twin, though 5c itself is held.
            engine.requestRedeal(3)
            page.chooseChanceCard(page._chanceCardIndexForSelection("6h"), "6h")
            compare(engine.playBoardText, "QsJh2h6h")
            engine.playTickTimer.stop()
            var turned = engine.playNode
            engine._advancePlayByActionIndex(actionIndex(turned, "Check"))
            engine._advancePlayByActionIndex(actionIndex(engine.playNode, "Check"))
            engine.playTickTimer.stop()
            compare(appController.nodeMeta(engine.playNode).chanceDeal, "river")
            engine.oopCard1 = "5c"
            engine.oopCard2 = "5h"
            engine.ipCard1 = "Tc"
            engine.ipCard2 = "Td"
            page.openChancePicker(page.treeLevels.count - 1, engine.playNode)
            compare([page._chanceCardIndexForSelection("5d"), page._chanceCardIndexForSelection("5c")],
                    [actionIndex(engine.playNode, "5c"), -1])
            page.chooseChanceCard(page._chanceCardIndexForSelection("5d"), "5d")
            compare(engine.playBoardText, "QsJh2h6h5d")
            compare(page.solverToShownSuits, { c: "d", d: "c", h: "h", s: "s" }, "the hands read with 5c as 5d")
        }

        // A hand played on an opened project is graded with its own EVs, as
        // in the solved result, and where the file does not keep them (KcKh
        // never checks, so no saved node holds it after the check) it is
        // not graded, and says so.
        function test_openedProjectGradesWithTheHandsOwnEvsOnly() {
            solve(riverSpot())
            var line = reachAfterCheckAndBet()
            // The line's nodes are looked at before the save, as a user does.
            for (var node of [0, line.checked, line.bet]) {
                appController.nodeHandCombos(node)
                appController.nodeActionStats(node)
            }
            var call = actionIndex(line.bet, "Call")
            var kept = Object.keys(line.oop)[0]
            function playCall(oop) {
                playToTheBet(line, oop)
                var logged = engine.handLog.playHandLog.count
                engine.chooseAction(call)
                var mistake = engine.handLog.playHandLog.count > logged ? engine.handLog.entryAt(0) : null
                return { loss: mistake ? mistake.evLoss : 0, notice: engine.playNoticeText }
            }
            var live = [playCall("KcKh"), playCall(kept)]
            verify(Math.abs(live[0].loss - 3.0098) < 1e-3, "the call loses 3.010 against the all-in: " + live[0].loss)
            var reach = { OOP: appController.nodeSeatReach(line.bet, "OOP"), IP: appController.nodeSeatReach(line.bet, "IP") }

            page.playMode = false
            var url = scratchDirUrl + "/graded.velmoraproj"
            verify(appController.saveProject(url, shell.exportProjectState()))
            verify(findChild(shell, "homePage")._openProjectFrom(url))
            page.playMode = true
            waitForRendering(page)
            // The opened file tells both seats' reach there as the solve did.
            function byHand(list) {
                var out = {}
                for (var c of list)
                    out[key(c.c1, c.c2)] = c.weight
                return out
            }
            for (var seat of ["OOP", "IP"]) {
                var opened = appController.nodeSeatReach(line.bet, seat)
                verify(opened.known, seat)
                var want = byHand(reach[seat].combos), got = byHand(opened.combos)
                compare(Object.keys(got).sort(), Object.keys(want).sort(), seat)
                for (var h in want)
                    fuzzyCompare(got[h], want[h], 1e-6)
            }
            var after = [playCall("KcKh"), playCall(kept)]
            compare(after[0].loss, 0, "not graded, rather than against the range's average EVs")
            compare(after[0].notice, "Not graded: the EVs of KcKh at this node are not among those saved with the "
                    + "project. Solve the spot again to grade it.")
            fuzzyCompare(after[1].loss, live[1].loss, 1e-9)
            compare(after[1].notice, live[1].notice)
        }
    }
}
