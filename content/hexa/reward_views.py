# The hexagon family's reward screens, written into object "HexaUI" by make_views.py: the quest popup
# (quest rows made from one row template, the star bar and its three gifts), the daily-reward popup (six
# items, the last two collected for a rewarded ad) and the lucky wheel (six segments, segment i under the
# pointer when the wheel stands at i x 60 degrees). Also the bindings that feed the quests: won boards and
# credited coins from the game manager, spins from the wheel.
import math

from make_views import BOLD, REG, WHITE, NAVY, GOLD, GIFT, rt, img, txt, calls, btn, obj, label, button, popup, text_at

# The popups take their canvas group, panel and content group at +1, +2 and +3 (make_views.popup).
QUEST, QUESTBAR, QUESTLIST = 2100, 2104, 2105
ROW, ROWDESC, ROWPROG, ROWBAR, ROWREWARD, ROWICON, ROWDONE, ROWCOLLECT = 2110, 2111, 2112, 2113, 2114, 2115, 2116, 2117
DAILY = 2200
WHEEL, WHEELGROUP, WHEELROOT, WHEELRESULT, WHEELAMOUNT, WHEELICON = 2300, 2301, 2302, 2303, 2304, 2305
WHEELFREE, WHEELADS, WHEELCLOSE, WHEELCLOSETEXT = 2306, 2307, 2308, 2309
GREEN = [0.2, 0.7, 0.3, 1]

# One quest of each kind; the popup reads their progress from the stored settings.
QUESTS = [("LEVELS", 5, 5), ("COINS", 200, 5), ("USE_WHEEL", 3, 5)]
# (caption, reward type, amount, collected for an ad)
DAILY_ITEMS = [("Coins", "GOLD", 50, False), ("Lives", "LIVES", 10, False), ("Hammer", "HAMMER", 1, False),
               ("Move", "MOVE", 1, False), ("Shuffle", "SHUFFLE", 1, True), ("Coins", "GOLD", 100, True)]
# The wheel's prizes by segment, as the wheel pays them.
WHEEL_SEGMENTS = ["Hammer\n+1", "Coins\n+20", "Move\n+1", "Coins\n+10", "Shuffle\n+1", "Coins\n+5"]
WHEEL_COLORS = [[0.93, 0.45, 0.3, 1], [0.98, 0.8, 0.3, 1], [0.35, 0.65, 0.9, 1],
                [0.98, 0.8, 0.3, 1], [0.55, 0.4, 0.85, 1], [0.98, 0.8, 0.3, 1]]


def z_turn(degrees):
    """A Transform turned about z (content stores the quaternion)."""
    half = math.radians(degrees) / 2
    return {"type": "Transform", "fields": {"localRotation": [0, 0, round(math.sin(half), 7), round(math.cos(half), 7)]}}


def quest_row():
    # The done mark covers the collect button once the stars were collected.
    done = obj("Done", [rt((96, 44), (-56, -20), (1, 0.5)), img([0.1, 0.45, 0.2, 1], True, id=ROWDONE)], [label("\u2713 Done", 20)], active=False)
    return obj("QuestRow", [rt((440, 96)), img([0.1, 0.14, 0.28, 1]),
                            {"type": "QuestItemView", "id": ROW, "fields": {"descriptionTxt": {"ref": ROWDESC}, "progressTxt": {"ref": ROWPROG},
                             "rewardValueTxt": {"ref": ROWREWARD}, "progressBar": {"ref": ROWBAR}, "questIcon": {"ref": ROWICON}, "doneIcon": {"ref": ROWDONE},
                             "collectBtn": {"ref": ROWCOLLECT}}}], [
        obj("Icon", [rt((56, 56), (36, 0), (0, 0.5)), img(GOLD, id=ROWICON)]),
        obj("Description", [rt((230, 40), (76, -10), (0, 1), pivot=(0, 1)), txt("Complete 5 levels", 22, WHITE, REG, ROWDESC, "MiddleLeft")]),
        obj("Bar", [rt((210, 28), (76, 14), (0, 0), pivot=(0, 0)), img([0.05, 0.07, 0.15, 1])], [
            obj("Fill", [rt(stretch=True), img([0.3, 0.75, 0.95, 1], id=ROWBAR, type="Filled", fillMethod="Horizontal", fillAmount=0)]),
            label("0/5", 20, WHITE, id=ROWPROG)]),
        obj("Stars", [rt((44, 40), (-122, 22), (1, 0.5)), txt("5", 24, GOLD, BOLD, ROWREWARD, "MiddleRight")]),
        obj("Star", [rt((24, 40), (-88, 22), (1, 0.5)), txt("\u2605", 24, GOLD)]),
        button("Collect", (96, 44), (-56, -20), GREEN, "Collect", 20, [(ROW, "ReceiveStar")], amin=(1, 0.5), id=ROWCOLLECT),
        done])


def quest_popup():
    gifts = [button("Gift%d" % (k + 1), (120, 56), (-140 + 140 * k, 110), [0.55, 0.35, 0.75, 1], "%d \u2605 Gift" % stars, 22,
                    [(QUEST, "ClaimGift")], amin=(0.5, 0), pivot=(0.5, 0)) for k, stars in enumerate((15, 30, 50))]
    for k, gift in enumerate(gifts):
        gift["components"][2]["fields"]["onClick"][0]["argument"] = k
    fields = {"scrollViewRoot": {"ref": QUESTLIST}, "questItemObj": {"ref": ROW}, "unlockGiftProgress": {"ref": QUESTBAR},
              "questItemDataList": [{"typeOfQuest": t, "progressMax": target, "rewardValue": stars} for t, target, stars in QUESTS]}
    fields["giftRewardPopup"] = {"ref": GIFT}
    return popup("PopupQuest", "PopupQuest", QUEST, (480, 700), [
        text_at("Title", "Quests", 44, -16, GOLD),
        obj("QuestList", [rt((440, 330), (0, -100), (0.5, 1), pivot=(0.5, 1), id=QUESTLIST),
                          {"type": "VerticalLayoutGroup", "fields": {"spacing": 12, "childAlignment": "UpperCenter",
                           "childForceExpandWidth": False, "childForceExpandHeight": False}}], [quest_row()]),
        obj("StarCaption", [rt((440, 36), (0, 226), (0.5, 0), pivot=(0.5, 0)), txt("Stars toward the gifts", 24, WHITE, REG)]),
        obj("StarBar", [rt((420, 30), (0, 186), (0.5, 0), pivot=(0.5, 0)), img([0.05, 0.07, 0.15, 1])], [
            obj("Fill", [rt(stretch=True), img(GOLD, id=QUESTBAR, type="Filled", fillMethod="Horizontal", fillAmount=0)])])]
        + gifts + [
        button("CloseButton", (200, 60), (0, 30), GREEN, "Close", 28, [(QUEST, "HideView")], amin=(0.5, 0), pivot=(0.5, 0))], fields)


def daily_item(k, caption, kind, amount, for_ad):
    item_id, text_id, button_id, done_id = 2210 + 4 * k, 2211 + 4 * k, 2212 + 4 * k, 2213 + 4 * k
    action = button("WatchAdButton" if for_ad else "CollectButton", (170, 48), (0, 14),
                    [0.85, 0.5, 0.15, 1] if for_ad else GREEN, "\u25B6 Watch ad" if for_ad else "Collect", 22,
                    [(item_id, "CollectAds" if for_ad else "Collect")], amin=(0.5, 0), pivot=(0.5, 0))
    action["id"] = button_id
    done = obj("Collected", [rt((170, 48), (0, 14), (0.5, 0), pivot=(0.5, 0)), img([0.1, 0.45, 0.2, 1])], [label("\u2713 Collected", 22)], active=False)
    done["id"] = done_id
    col, row = k % 2, k // 2
    return obj("Item%d" % k, [rt((210, 150), (-110 + 220 * col, -100 - 165 * row), (0.5, 1), pivot=(0.5, 1)), img([0.1, 0.14, 0.28, 1]),
                              {"type": "DailyItemView", "id": item_id, "fields": {"collectBtn": {"ref": button_id}, "doneImage": {"ref": done_id},
                               "rewardvalueTxt": {"ref": text_id}, "currentRewardType": kind, "rewardValue": amount}}], [
        obj("Caption", [rt((200, 36), (0, -8), (0.5, 1), pivot=(0.5, 1)), txt(caption, 24, WHITE, REG)]),
        obj("Amount", [rt((200, 40), (0, -44), (0.5, 1), pivot=(0.5, 1)), txt(str(amount), 32, GOLD, BOLD, text_id)]),
        action, done])


def daily_popup():
    items = [daily_item(k, *item) for k, item in enumerate(DAILY_ITEMS)]
    fields = {"dailyViewArr": [{"ref": 2210 + 4 * k} for k in range(len(DAILY_ITEMS))]}
    return popup("PopupDaily", "PopupDaily", DAILY, (480, 700), [text_at("Title", "Daily rewards", 44, -16, GOLD)] + items + [
        button("CloseButton", (200, 60), (0, 30), GREEN, "Close", 28, [(DAILY, "HideView")], amin=(0.5, 0), pivot=(0.5, 0))], fields)


def triangle(name, size, color, active=True):
    """A triangle from the centre to the top edge, 60 degrees wide: two radial fills of a twelfth each,
    one turning each way from the top, so six of them turned by 60 degrees make a hexagon."""
    halves = [obj(side, [rt(stretch=True), img(color, type="Filled", fillMethod="Radial360", fillOrigin=2,
                                               fillClockwise=clockwise, fillAmount=1 / 12)])
              for side, clockwise in (("Right", True), ("Left", False))]
    return obj(name, [rt((size, size))], halves, active=active)


def wheel_segment(i):
    # The segment object turns by -60 i, so the wheel at +60 i brings it under the pointer at the top.
    highlight = triangle("Highlight", 400, [1, 1, 1, 0.45], active=False)
    highlight["id"] = 2320 + i
    name, amount = WHEEL_SEGMENTS[i].split("\n")
    return obj("Segment%d" % i, [z_turn(-60 * i), rt((400, 400))], [
        triangle("Rim", 424, [0.98, 0.85, 0.4, 1]), triangle("Wedge", 400, WHEEL_COLORS[i]), highlight,
        obj("Amount", [rt((110, 40), (0, 140)), txt(amount, 30, [0.1, 0.1, 0.2, 1])]),
        obj("Prize", [rt((110, 30), (0, 108)), txt(name, 20, [0.1, 0.1, 0.2, 1], REG)])])


def wheel_view(home):
    close_calls = [(WHEEL, "Close"), (home, "InitView")]
    free = button("FreeButton", (220, 64), (0, 150), GREEN, "Free spin", 30, [(WHEEL, "FreeSpin")], amin=(0.5, 0), pivot=(0.5, 0))
    free["id"] = WHEELFREE
    ads = button("AdSpinButton", (220, 64), (0, 150), [0.85, 0.5, 0.15, 1], "\u25B6 Spin again", 28, [(WHEEL, "WatchAdsSpin")], amin=(0.5, 0), pivot=(0.5, 0))
    ads["id"] = WHEELADS
    ads["active"] = False
    close = button("CloseButton", (220, 60), (0, 70), GREEN, "Close", 28, close_calls, amin=(0.5, 0), pivot=(0.5, 0))
    close["id"] = WHEELCLOSE
    close["active"] = False
    close_text = button("NoThanksButton", (220, 50), (0, 80), [0, 0, 0, 0.01], "No thanks", 24, close_calls, amin=(0.5, 0), pivot=(0.5, 0))
    close_text["id"] = WHEELCLOSETEXT
    result = obj("Result", [rt((300, 64), (0, 240), (0.5, 0), pivot=(0.5, 0)), img(NAVY)], [
        obj("Caption", [rt((130, 56), (70, 0), (0, 0.5)), txt("You won", 26, WHITE, REG)]),
        obj("Icon", [rt((40, 40), (160, 0), (0, 0.5)), img(GOLD, id=WHEELICON)]),
        obj("Amount", [rt((90, 56), (230, 0), (0, 0.5)), txt("+1", 30, GOLD, BOLD, WHEELAMOUNT)])], active=False)
    result["id"] = WHEELRESULT
    fields = {"canvasGroup": {"ref": WHEELGROUP}, "rootItemTrans": {"ref": WHEELROOT}, "resultObject": {"ref": WHEELRESULT},
              "rewardValueTxt": {"ref": WHEELAMOUNT}, "rewardIcon": {"ref": WHEELICON},
              "selectObjList": [{"ref": 2320 + i} for i in range(6)], "freeBtn": {"ref": WHEELFREE}, "adsBtn": {"ref": WHEELADS},
              "closeBtn": {"ref": WHEELCLOSE}, "closeTextBtn": {"ref": WHEELCLOSETEXT}, "onSpin": calls((QUEST, "CountWheelSpin"))}
    return obj("LuckyWheel", [rt(stretch=True),
                              {"type": "CanvasGroup", "id": WHEELGROUP, "fields": {"alpha": 0, "interactable": False, "blocksRaycasts": False}},
                              {"type": "LuckyWheelView", "id": WHEEL, "fields": fields}], [
        obj("Backdrop", [rt(stretch=True), img([0.05, 0.08, 0.18, 0.94], True)]),
        obj("Title", [rt((440, 70), (0, -96), (0.5, 1), pivot=(0.5, 1)), txt("Lucky wheel", 48, GOLD)]),
        obj("Wheel", [rt((400, 400), (0, 40), id=WHEELROOT)], [wheel_segment(i) for i in range(6)]),
        obj("Hub", [rt((56, 56), (0, 40)), img(NAVY)]),
        obj("Pointer", [rt((60, 60), (0, 262)), txt("\u25BC", 52, [0.9, 0.2, 0.25, 1])]),
        result, free, ads, close, close_text])


def register_screens(fields):
    """The reward screens in the screens' registry (Hexa.UIManager)."""
    fields.update({"questPopup": {"ref": QUEST}, "dailyPopup": {"ref": DAILY}, "luckyWheelView": {"ref": WHEEL}})


def home_buttons(home):
    """The calls of the home view's quest, daily and wheel buttons."""
    return {"QuestButton": [(home, "ShowQuest"), (QUEST, "InitView"), (QUEST, "ShowView")],
            "DailyButton": [(home, "ShowDaily"), (DAILY, "InitView"), (DAILY, "ShowView")],
            "LuckyWheelButton": [(home, "ShowLuckyWheel"), (WHEEL, "InitView"), (WHEEL, "ShowView")]}


def bind_game_manager(fields):
    """The game manager's events that count toward the quests."""
    fields["rewardConfig"] = {"asset": "hexa/reward_config"}
    for event, operation in (("onBoardWon", "CountWonBoard"), ("onCoinCredited", "CountCoins")):
        kept = [c for c in fields.get(event, []) if c.get("target") != {"ref": QUEST}]
        fields[event] = kept + calls((QUEST, operation))
