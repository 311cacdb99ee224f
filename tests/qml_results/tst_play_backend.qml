import QtQuick
import QtTest
import Velmora
import "../qml_shell/spots.js" as Spots
import "../../Velmora/qml/pages/results/PlayMath.js" as PlayMath

// Play mode on the results page against a real solve of a tiny river spot:
// a hand played by both seats reaches a terminal node and is counted once on
// the home page; a deliberate mistake counts as a mistake with its EV loss;
// hands and chance cards come as a game deals them.
Item {
    id: host
    width: 1540
    height: 1000

    Component {
        id: shellComp
        AppShell { anchors.fill: parent; controller: appController }
    }

    TestCase {
        name: "PlayBackend"
        when: windowShown

        function cleanup() {
            if (appController.running) {
                appController.cancelSolve()
                tryCompare(appController, "running", false, 20000)
            }
            appController.clearResults()
        }

        function handsTotal(home) {
            var parts = String(findChild(home, "handsStat").value).split("/")
            return Number(parts[parts.length - 1])
        }
        function settle(e) {
            tryVerify(function () { return e.playAwaitingUserAction || e.playHandComplete }, 3000)
        }
        function pricedMistake(e, k) {
            var info = e._suboptimalEvInfoAtNode(e.playNode, e.playNodeMeta.player, k)
            return PlayMath.isMistake(info, e.playSuboptimalEpsilon, e.playSuboptimalRelativeTol) ? info : null
        }

        // A spot solved and shown in play mode, the engine's draws seeded (mulberry32).
        function playOn(spot) {
            var shell = createTemporaryObject(shellComp, host)
            shell.resetToNewProject()
            shell.applyProjectState(spot)
            tryCompare(shell, "canSolve", true, 15000)
            appController.startSolveWithConfig(shell._solveMemCfg())
            tryCompare(appController, "statusText", "Done", 60000)
            shell.navIndex = 3
            var page = findChild(shell, "resultsPage"), e = page.playEngine, a = 77
            e.playStepDelayMs = 0
            e._random = function () {
                a = (a + 0x6D2B79F5) >>> 0
                var t = Math.imul(a ^ (a >>> 15), a | 1)
                t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
                return ((t ^ (t >>> 14)) >>> 0) / 4294967296
            }
            page.playMode = true
            return { shell: shell, page: page, e: e }
        }
        function idx(node, prefix) {
            return appController.nodeActions(node).findIndex(function (a) { return a.name.indexOf(prefix) === 0 })
        }
        function childOf(node, prefix) { return appController.nodeActions(node)[idx(node, prefix)].childIndex }
        function apart(a, b) { return [0, 2].every(function (i) { return b.indexOf(a.substr(i, 2)) % 2 !== 0 }) }
        // Pearson's test (cells expected below 5 pooled) under the 1e-4 quantile (Wilson-Hilferty).
        function fits(seen, want, what) {
            var pool = [0, 0], chi = 0, df = -1
            for (var k in want) {
                if (want[k] < 5)
                    pool = [pool[0] + (seen[k] || 0), pool[1] + want[k]]
                else
                    chi += Math.pow((seen[k] || 0) - want[k], 2) / want[k]
                df += want[k] < 5 ? 0 : 1
            }
            chi += pool[1] > 0 ? Math.pow(pool[0] - pool[1], 2) / pool[1] : 0
            df += pool[1] > 0 ? 1 : 0
            verify(chi < df * Math.pow(1 - 2 / (9 * df) + 3.719 * Math.sqrt(2 / (9 * df)), 3), what + ": " + chi)
        }

        // The report's river spot: several hands never check, several never
        // bet after the check. A drill after OOP's check and IP's bet deals
        // each pair of hands as often as both seats' reach there makes it
        // (Hand Details' reach), none that never gets there; after a save
        // and an open a call is graded with the hand's own EVs as in the
        // solved result, and KcKh's, which no saved node keeps (it never
        // checks), is not graded and the table says so.
        function test_reachDealsAndOpenedProjectsGradeWithTheHandsOwnEvs() {
            var s = Spots.riverSpot(300)
            s.oopRangeText = "AA,KK,QQ,AKs,JTs,98s,A5s,65s"
            s.ipRangeText = "JJ,TT,99,AQs,KQs,QJs,76s,54s"
            s.oopRiverBetSizesText = s.ipRiverBetSizesText = "50,100"
            var t = playOn(s), e = t.e, checked = childOf(0, "Check"), bet = childOf(checked, "Bet 50")
            var reach = { OOP: {}, IP: {} }, k = idx(checked, "Bet 50")
            for (var r of appController.nodeHandCombos(bet))
                reach.OOP[r.c1 + r.c2] = r.weight
            for (r of appController.nodeHandCombos(checked))
                reach.IP[r.c1 + r.c2] = r.weight * r.actionProbs[k] > 0 ? r.weight * r.actionProbs[k] : undefined
            var hand = function (seat) { return seat === "OOP" ? e.oopCard1 + e.oopCard2 : e.ipCard1 + e.ipCard2 }
            function playToBet(oop) {  // OOP's check and IP's bet, OOP holding `oop`
                if (e.playSessionStarted) e._resetToRootAndRestartHand(); else e.startPlaySession("BOTH")
                var ip = Object.keys(reach.IP).filter(function (h) { return reach.IP[h] && apart(h, oop) })[0]
                e.oopCard1 = oop.substr(0, 2); e.oopCard2 = oop.substr(2, 2)
                e.ipCard1 = ip.substr(0, 2); e.ipCard2 = ip.substr(2, 2)
                e.playStopOnSuboptimalAction = false
                for (var step of [[0, "Check"], [checked, "Bet 50"]]) {
                    tryCompare(e, "playAwaitingUserAction", true)
                    e.chooseAction(idx(step[0], step[1]))
                }
                tryCompare(e, "playNode", bet)
                tryCompare(e, "playAwaitingUserAction", true)
                e.playStopOnSuboptimalAction = true
            }
            function calls() {  // KcKh's call and that of a hand that checks: [EV lost, notice]
                return ["KcKh", kept].map(function (oop) {
                    playToBet(oop)
                    var logged = e.handLog.playHandLog.count
                    e.chooseAction(idx(bet, "Call"))
                    return [e.handLog.playHandLog.count > logged ? e.handLog.entryAt(0).evLoss : 0, e.playNoticeText]
                })
            }
            var kept = Object.keys(reach.OOP)[0]
            playToBet(kept)
            e.startDrillSpot()
            var deals = 400, seen = { OOP: {}, IP: {} }, want = { OOP: {}, IP: {} }, total = 0
            for (var i = 0; i < deals; ++i) {
                e._dealDrillHand()
                verify(reach.OOP[hand("OOP")] > 0 && reach.IP[hand("IP")] > 0, hand("OOP") + " " + hand("IP"))
                for (var seat of ["OOP", "IP"])
                    seen[seat][hand(seat)] = (seen[seat][hand(seat)] || 0) + 1
            }
            for (var a in reach.OOP) {
                for (var b in reach.IP) {
                    var w = reach.IP[b] && apart(a, b) ? reach.OOP[a] * reach.IP[b] : 0
                    want.OOP[a] = (want.OOP[a] || 0) + w
                    want.IP[b] = (want.IP[b] || 0) + w
                    total += w
                }
            }
            for (seat of ["OOP", "IP"]) {
                for (var h in want[seat])
                    want[seat][h] *= deals / total
                fits(seen[seat], want[seat], seat)
            }
            e.stopDrillSpot()
            var live = calls()
            fuzzyCompare(live[0][0], 3.0098, 1e-3)

            t.page.playMode = false
            verify(appController.saveProject(scratchDirUrl + "/graded.velmoraproj", t.shell.exportProjectState()))
            verify(findChild(t.shell, "homePage")._openProjectFrom(scratchDirUrl + "/graded.velmoraproj"))
            t.page.playMode = true
            for (r of appController.nodeSeatReach(bet, "IP").combos)
                fuzzyCompare(r.weight, reach.IP[r.c1 + r.c2], 1e-6)  // kept by the file
            compare(calls(), [[0, "Not graded: the EVs of KcKh at this node are not among "
                     + "those saved with the project. Solve the spot again to grade it."], live[1]])
        }

        // On QsJh2h a listed club stands for its diamond too, as the node's
        // frequency says: turn cards come in each suit as often as the deck
        // (without the board and the four hole cards) holds it.
        function test_turnCardsComeAsTheDeckHoldsThem() {
            var s = Spots.riverSpot(60)
            Object.assign(s, { boardText: "QsJh2h", startingStreet: "flop", oopRangeText: "AA,KK,AKs,A5s",
                               ipRangeText: "JJ,TT,AQs,65s" })
            var t = playOn(s), e = t.e, checked = childOf(0, "Check"), turn = childOf(checked, "Check")
            var freq = {}
            appController.nodeActions(turn).forEach(function (a) { freq[a.name] = Math.round(a.frequency * 49) })
            compare([freq["5c"], freq["5h"], freq["5d"]], [2, 1, undefined])
            var seen = { c: 0, d: 0, h: 0, s: 0 }, want = { c: 0, d: 0, h: 0, s: 0 }
            e.startPlaySession("BOTH")
            for (var i = 0; i < 120; ++i) {
                e._resetToRootAndRestartHand()
                e._advancePlayByActionIndex(idx(0, "Check"))
                e._advancePlayByActionIndex(idx(checked, "Check"))
                var out = e.playBoardText + e.oopCard1 + e.oopCard2 + e.ipCard1 + e.ipCard2
                for (var suit in want)
                    want[suit] += (14 - out.split(suit).length) / 45
                e._autoHandleChanceNode()
                e.playTickTimer.stop()
                var dealt = e.playBoardText.substr(6, 2)
                verify(out.indexOf(dealt) % 2 !== 0, dealt + " was in the deck")
                seen[dealt.charAt(1)]++
            }
            fits(seen, want, "turn suits")
        }

        function test_bothSeatsPlayAHandAndAMistakeIsCounted() {
            var shell = createTemporaryObject(shellComp, host)
            shell.resetToNewProject()
            shell.applyProjectState(Spots.riverSpot(60))
            tryCompare(shell, "canSolve", true, 15000)
            appController.startSolveWithConfig(shell._solveMemCfg())
            tryCompare(appController, "statusText", "Done", 30000)
            var home = findChild(shell, "homePage")
            var hands0 = handsTotal(home)
            var stats0 = appController.playVsSolutionStats()

            shell.navIndex = 3
            var page = findChild(shell, "resultsPage")
            var e = page.playEngine
            e.playStepDelayMs = 20
            page.playMode = true
            waitForRendering(page)
            mouseClick(findChild(page, "playAsBothButton"))
            compare(e.playRole, "BOTH")
            verify(e.oopCard1 !== "" && e.ipCard1 !== "")
            for (var step = 0; step < 12 && !e.playHandComplete; ++step) {
                settle(e)
                if (e.playHandComplete)
                    break
                var info = e._suboptimalEvInfoAtNode(e.playNode, e.playNodeMeta.player, 0)
                verify(info.ok, "the hero's choice is priced")
                e.chooseAction(info.bestIndex)
            }
            settle(e)
            verify(e.playHandComplete)
            compare(e.handLog.playHandLog.count, 1)
            compare(e.handLog.entryAt(0).endedReason, "terminal")
            compare(handsTotal(home), hands0 + 1)
            var stats1 = appController.playVsSolutionStats()
            compare(stats1.totalMistakes, stats0.totalMistakes)

            // Hands go on until some hero decision has an action that loses
            // more than the tolerance; that action is chosen.
            var mistake = null
            for (var hand = 0; hand < 30 && !mistake; ++hand) {
                e._resetToRootAndRestartHand()
                for (step = 0; step < 12 && !e.playHandComplete; ++step) {
                    settle(e)
                    if (e.playHandComplete)
                        break
                    var actions = e.playNodeActions
                    for (var k = 0; k < actions.length && !mistake; ++k) {
                        mistake = pricedMistake(e, k)
                        if (mistake)
                            e.chooseAction(k)
                    }
                    if (!mistake)
                        e.chooseAction(e._suboptimalEvInfoAtNode(e.playNode, e.playNodeMeta.player, 0).bestIndex)
                }
                settle(e)
            }
            verify(mistake, "a losing action was found")
            // The table shows the verdict in the log and the details.
            tryVerify(function () { return findChild(page, "handLogEntry0") !== null })
            compare(findChild(page, "handLogEntry0").mistake, true)
            compare(findChild(page, "evLostText").text, "EV lost: " + mistake.evLoss.toFixed(3))
            var entry = e.handLog.entryAt(0)
            compare(entry.endedReason, "suboptimal")
            verify(entry.evLoss > 0)
            var stats2 = appController.playVsSolutionStats()
            var played = e.handLog.playHandLog.count - 1
            compare(stats2.totalHands, stats1.totalHands + played)
            compare(stats2.totalMistakes, stats1.totalMistakes + 1)
            fuzzyCompare(stats2.totalAvgEvLoss * stats2.totalHands - stats1.totalAvgEvLoss * stats1.totalHands,
                         entry.evLoss, 1e-6)
            compare(handsTotal(home), hands0 + 1 + played)
        }

        // The hand details take the rake the solver's payoffs take, at every ending.
        // IP's KK makes a set and beats all of OOP's range, so its EV of an action
        // that ends the hand (at a showdown, or at a certain fold of OOP's) is half
        // the raked pot less the rake, plus half the pot both seats matched before.
        function test_everyEndingRakesAsTheSolverPays() {
            var shell = createTemporaryObject(shellComp, host)
            var c = appController
            function solve(oop, ip) {
                shell.resetToNewProject()
                shell.applyProjectState(Object.assign(Spots.riverSpot(200), {
                    boardText: "Kh7c2d5s9h", oopRangeText: oop, ipRangeText: ip, rakePercent: 5, rakeCap: 7,
                    oopRiverAddAllIn: true, ipRiverAddAllIn: true }))
                tryCompare(shell, "canSolve", true, 15000)
                c.startSolveWithConfig(shell._solveMemCfg())
                tryCompare(c, "statusText", "Done", 30000)
            }
            function child(node, prefix) {
                var a = c.nodeActions(node)
                var k = a.findIndex(function (x) { return String(x.name).indexOf(prefix) === 0 })
                verify(k >= 0, prefix + " at node " + node)
                return { index: k, node: a[k].childIndex, frequency: a[k].frequency }
            }
            // The pot both seats matched: a bet nobody called goes back.
            function matched(m) { return m.pot - Math.abs(m.investedOop - m.investedIp) }
            // IP's `action` at `node`, ending at `terminal` (its child unless
            // given): the table's rake of that ending and the solver's of KK.
            function expectRake(node, action, want, terminal) {
                var k = child(node, action)
                var m = c.nodeMeta(terminal === undefined ? k.node : terminal)
                var entry = PlayMath.makeLogEntry({ board: "Kh7c2d5s9h", oop: "AsAd", ip: "KsKd", pot: m.pot,
                                                    investedOop: m.investedOop, investedIp: m.investedIp },
                                                  { endedReason: "terminal" })
                var shown = findChild(shell, "resultsPage").playEngine.handLog._buildPlayHandDetails(entry).rakeTaken
                compare(shown, want, action)
                var kings = c.nodeHandCombos(node).filter(function (r) { return r.c1[0] === "K" && r.c2[0] === "K" })
                verify(kings.length > 0, action)
                for (var r of kings) {
                    var paid = matched(m) / 2 + matched(c.nodeMeta(node)) / 2 - r.actionEvs[k.index]
                    verify(Math.abs(paid - shown) < 0.05, action + ": the solver rakes " + paid + ", the table " + shown)
                }
            }

            solve("AA", "KK")
            var checked = child(0, "Check").node
            expectRake(checked, "Check", 5)
            // IP bets after OOP's check and AA folds: the bet is not raked.
            var fold = child(child(checked, "Bet").node, "Fold")
            verify(fold.frequency > 0.999, "AA folds to the bet")
            expectRake(checked, "Bet", 5, fold.node)
            // QQ bets for value against JJ, 43s as a bluff; a bet and an all-in called.
            solve("QQ,43s", "KK,JJ")
            expectRake(child(0, "Bet").node, "Call", 7)
            expectRake(child(0, "All").node, "Call", 7)
        }
    }
}
