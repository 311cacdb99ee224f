.pragma library
.import "../../components/Ranks.js" as Ranks

// Card text helpers of the results page: card and board texts, hand classes,
// and which listed chance card stands for a clicked card.

var RANK_ORDER = Ranks.ORDER

function _text(t) {
    return (t === undefined || t === null) ? "" : String(t)
}

// "ah" -> "Ah"; fewer than two characters give ""; anything after the second
// character is dropped.
function normalizeCardText(t) {
    var s = _text(t)
    if (s.length < 2)
        return ""
    return s.charAt(0).toUpperCase() + s.charAt(1).toLowerCase()
}

function stripWhitespace(t) {
    return _text(t).replace(/\s/g, "")
}

// The cards of a board text, normalised; a trailing single character is ignored.
function parseBoardCardsNormalized(boardText) {
    var s = stripWhitespace(boardText)
    var out = []
    for (var i = 0; i + 1 < s.length; i += 2)
        out.push(normalizeCardText(s.substr(i, 2)))
    return out
}

function cardRank(t) {
    var s = _text(t)
    return s.length > 0 ? s.charAt(0) : ""
}

function cardSuit(t) {
    var s = _text(t)
    return s.length >= 2 ? s.charAt(1) : ""
}

// Hand class label of two cards ("AKs", "JJ", "T9o"); "" when a rank is
// missing. A rank outside the rank order makes the second card the higher.
function handClassFromCards(c1, c2) {
    var r1 = cardRank(c1)
    var r2 = cardRank(c2)
    if (r1 === "" || r2 === "")
        return ""
    if (r1 === r2)
        return r1 + r2
    var i1 = RANK_ORDER.indexOf(r1)
    var i2 = RANK_ORDER.indexOf(r2)
    var firstHigher = i1 >= 0 && i2 >= 0 && i1 < i2
    var hi = firstHigher ? r1 : r2
    var lo = firstHigher ? r2 : r1
    return hi + lo + (cardSuit(c1) === cardSuit(c2) ? "s" : "o")
}

function suitSymbol(suit) {
    switch (_text(suit).toLowerCase()) {
    case "s": return "♠"
    case "h": return "♥"
    case "d": return "♦"
    case "c": return "♣"
    }
    return ""
}

// The cards of a board text as a set: normalised card text -> true.
function boardCardSet(boardText) {
    var cards = parseBoardCardsNormalized(boardText)
    var out = {}
    for (var i = 0; i < cards.length; ++i)
        out[cards[i]] = true
    return out
}

// Suit maps: suit letter -> suit letter, a permutation of the four suits.
// A missing or partial map leaves the suits it does not name as they are.
function mapCardSuit(card, suits) {
    var c = normalizeCardText(card)
    if (c === "" || !suits)
        return c
    var to = suits[c.charAt(1)]
    return to === undefined ? c : c.charAt(0) + to
}

function mapBoardSuits(boardText, suits) {
    return parseBoardCardsNormalized(boardText).map(function(c) { return mapCardSuit(c, suits) }).join("")
}

function inverseSuits(suits) {
    var out = {}
    for (var k in suits)
        out[suits[k]] = k
    return out
}

// Combos ({c1, c2, ...}) with their cards in other suits (`suits`: from ->
// to); the list itself when no suit moves.
function combosInSuits(combos, suits) {
    var moved = false
    for (var k in (suits || {}))
        moved = moved || suits[k] !== k
    if (!moved || !combos)
        return combos
    return combos.map(function(c) {
        if (!c)
            return c
        var copy = Object.assign({}, c)
        copy.c1 = mapCardSuit(c.c1, suits)
        copy.c2 = mapCardSuit(c.c2, suits)
        return copy
    })
}

// The solver's suits in the order of its card codes: a card of a suit the
// solver does not list at a chance node stands for the card of the same rank
// in an earlier suit of this order.
var SUIT_CODE_ORDER = ["c", "d", "h", "s"]

// Per suit letter, the ranks the cards hold, as a text in rank order.
function _rankMasks(cards) {
    var held = { c: [], d: [], h: [], s: [] }
    for (var i = 0; i < cards.length; ++i) {
        var c = normalizeCardText(cards[i])
        if (c !== "" && held[c.charAt(1)] !== undefined)
            held[c.charAt(1)].push(c.charAt(0))
    }
    var out = {}
    for (var suit in held)
        out[suit] = held[suit].sort(function(a, b) { return RANK_ORDER.indexOf(a) - RANK_ORDER.indexOf(b) }).join("")
    return out
}

// What each card deals at a chance node whose actions are `actions` (card
// names with their frequencies): card text -> action index, for every card
// that is not on `nodeBoard` (the board at the node) and that the node deals.
// Cards, `nodeBoard` and `spotBoard` (the board the spot was solved on) are
// in the solver's suits.
// A listed card deals itself. The solver lists one card for suits that the
// board and both ranges cannot tell apart: a card of a suit it leaves out
// stands for the card of the same rank in the first earlier suit (clubs,
// diamonds, hearts, spades) that holds the same ranks on the node's board
// and on the solved board, and whose card is listed. Where two such suits
// are listed (the ranges tell them apart), the one whose card stands for
// more than itself (its frequency, a share of the deck, says so) takes it.
function chanceDealIndices(actions, nodeBoard, spotBoard) {
    var listed = {}
    var count = {}
    var boardCards = parseBoardCardsNormalized(nodeBoard)
    var deck = 52 - boardCards.length
    for (var i = 0; actions && i < actions.length; ++i) {
        var name = actions[i] && actions[i].name !== undefined && actions[i].name !== null ? String(actions[i].name) : ""
        var card = name.length === 2 ? normalizeCardText(name) : ""
        if (card === "" || RANK_ORDER.indexOf(card.charAt(0)) < 0 || SUIT_CODE_ORDER.indexOf(card.charAt(1)) < 0)
            continue
        listed[card] = i
        var f = Number(actions[i].frequency)
        count[card] = isFinite(f) && f > 0 ? Math.round(f * deck) : 1
    }
    var onBoard = boardCardSet(nodeBoard)
    var nodeMasks = _rankMasks(boardCards)
    var spotMasks = _rankMasks(parseBoardCardsNormalized(spotBoard))
    var out = {}
    for (var r = 0; r < RANK_ORDER.length; ++r) {
        for (var s = 0; s < SUIT_CODE_ORDER.length; ++s) {
            var suit = SUIT_CODE_ORDER[s]
            var c = RANK_ORDER.charAt(r) + suit
            if (onBoard[c] === true)
                continue
            if (Object.prototype.hasOwnProperty.call(listed, c)) {
                out[c] = listed[c]
                continue
            }
            var twin = ""
            for (var t = 0; t < s; ++t) {
                var other = SUIT_CODE_ORDER[t]
                var candidate = RANK_ORDER.charAt(r) + other
                if (!Object.prototype.hasOwnProperty.call(listed, candidate) || nodeMasks[other] !== nodeMasks[suit]
                        || spotMasks[other] !== spotMasks[suit])
                    continue
                if (twin === "" || (count[twin] < 2 && count[candidate] >= 2))
                    twin = candidate
            }
            if (twin !== "")
                out[c] = listed[twin]
        }
    }
    return out
}

// Action index of the chance card that deals the clicked card `cardText` at
// a chance node with `actions`, -1 when none does. A card on `boardText`
// (the board before the node, as shown) or in `blocked` (card text -> true;
// the hole cards of a hand in play) is never dealt. `toSolver` (optional)
// maps the suits shown to the solver's, once a card was shown in place of
// the one the solver lists earlier on the path; `spotBoard` is the solved
// board.
function chanceCardIndexForSelection(cardText, actions, boardText, blocked, toSolver, spotBoard) {
    var card = normalizeCardText(cardText)
    if (card === "" || (blocked && blocked[card] === true) || boardCardSet(boardText)[card] === true)
        return -1
    var deals = chanceDealIndices(actions, mapBoardSuits(boardText, toSolver), spotBoard)
    var i = deals[mapCardSuit(card, toSolver)]
    return i === undefined ? -1 : i
}
