#!/usr/bin/env python3
# Writes the hexagon family's screens (object "HexaUI" of content/hexa/level.json): the game view with
# its goal bar, boosters and level-1 arrow, the home view, the coin-and-lives bar with its developer
# buttons, the hammer and move guide panels, the settings view, the popups (POPUPS: start-goal, win, lose,
# refill lives, coin shop, quit, settings, gift reward) and the flying-star root. Component ids
# are those the rest of level.json refers to (the game manager, the board, the holder, the lives).
# Run it from anywhere after changing a layout: python3 content/hexa/make_views.py
import json
import os

BOLD="DejaVuSans-Bold"; REG="DejaVuSans"
# Headings, counters and buttons take the title font (content/style.md); DejaVu stands in without it.
TITLE="Comfortaa-Bold|DejaVuSans-Bold"
WHITE=[1,1,1,1]; NAVY=[0.13,0.17,0.3,0.9]; GOLD=[1,0.85,0.3,1]
PALETTE="hexa"
# The colours this file once drew with, and the role of the style each now stands for: an image whose
# colour is one of these takes the look of its role from the palette (StyledGraphic) instead.
IMAGE_ROLES={(0.13,0.17,0.3,0.9):"panel",(0.13,0.17,0.3,0.92):"panel",(0.13,0.17,0.3,1):"track",
    (0.13,0.2,0.36,0.98):"panel",(0.1,0.14,0.28,1):"badge",(0.05,0.07,0.15,1):"track",
    (0.1,0.2,0.35,1):"background",(0,0,0,0.6):"dim",(0.05,0.08,0.18,0.94):"background",
    (0.95,0.75,0.25,1):"fill",(1,0.85,0.3,1):"fill",(0.2,0.7,0.3,1):"buttonSuccess",(0.75,0.25,0.25,1):"buttonDanger",
    (0.45,0.45,0.5,1):"track",(0.1,0.45,0.2,1):"buttonSuccess",(0.55,0.35,0.75,1):"button",(0.85,0.5,0.15,1):"button",(0.55,0.3,0.75,1):"button",(0.85,0.2,0.25,1):"buttonDanger"}
BUTTON_ROLES={"panel":"buttonSecondary","badge":"buttonSecondary","track":"buttonSecondary","fill":"button"}
def sty(role):
    return {"type":"StyledGraphic","fields":{"palette":PALETTE,"role":role}}
def icon(name):
    return {"type":"UIIcon","fields":{"icon":name}}
def flat(comps):
    return [c for x in comps for c in (x if isinstance(x,list) else [x])]
def rt(size=None, pos=(0,0), amin=(0.5,0.5), amax=None, pivot=(0.5,0.5), stretch=False, id=None):
    f={"anchorMin":list(amin),"anchorMax":list(amax or amin),"pivot":list(pivot)}
    if stretch: f.update(anchorMin=[0,0],anchorMax=[1,1],sizeDelta=[0,0])
    else: f.update(sizeDelta=list(size),anchoredPosition=list(pos))
    c={"type":"RectTransform","fields":f}
    if id: c["id"]=id
    return c
def img(color, ray=False, id=None, role=None, **extra):
    """An image; with a role (or a colour that stands for one) its look comes from the palette."""
    role=role or IMAGE_ROLES.get(tuple(color))
    f={"raycastTarget":ray} if role else {"color":color,"raycastTarget":ray}
    f.update(extra)
    c={"type":"Image","fields":f}
    if id: c["id"]=id
    return [c,sty(role)] if role else c
def icon_img(name, id=None):
    """An image of the icon set."""
    c={"type":"Image","fields":{"raycastTarget":False}}
    if id: c["id"]=id
    return [c,icon(name)]
def txt(s, size, color=WHITE, font=BOLD, id=None, align="MiddleCenter"):
    # Bold text of a heading's or a counter's size takes the title font (symbols outside ASCII stay in
    # DejaVu, which has them).
    if font==BOLD and size>=26 and s.isascii(): font=TITLE
    c={"type":"Text","fields":{"text":s,"font":font,"fontSize":size,"alignment":align,"horizontalOverflow":"Overflow","color":color,"raycastTarget":False}}
    if id: c["id"]=id
    return c
def calls(*pairs):
    return [{"target":{"ref":t},"operation":o} for t,o in pairs]
def btn(onclick, id=None):
    c={"type":"Button","fields":{"onClick":calls(*onclick)}}
    if id: c["id"]=id
    return c
def obj(name, comps, children=None, active=True):
    o={"name":name,"components":flat(comps)}
    if children: o["children"]=children
    if not active: o["active"]=False
    return o
def label(s, size, color=WHITE, font=BOLD, id=None):
    return obj("Label",[rt(stretch=True), txt(s,size,color,font,id)])
def button(name, size, pos, color, text, fsize, onclick, amin=(0.5,0.5), pivot=(0.5,0.5), id=None, children=None, tcolor=WHITE, textid=None, role=None, icon_name=None):
    """A button: its image (a button role of the palette), the Button (third component), its label and,
    with icon_name, an icon of the set at its left end."""
    role=role or IMAGE_ROLES.get(tuple(color))
    role=BUTTON_ROLES.get(role,role)
    face={"type":"Image","fields":{"raycastTarget":True}} if role else {"type":"Image","fields":{"color":color,"raycastTarget":True}}
    comps=[rt(size,pos,amin,pivot=pivot), face, btn(onclick, id)]+([sty(role)] if role else [])
    parts=[]
    if icon_name:
        side=min(size[1]-16,48)
        parts.append(obj("Icon",[rt((side,side),(12+side/2,0),(0,0.5)), icon_img(icon_name)]))
        room={"type":"RectTransform","fields":{"anchorMin":[0,0],"anchorMax":[1,1],"pivot":[0.5,0.5],"sizeDelta":[-(side+12),0],"anchoredPosition":[(side+12)/2,0]}}
        parts.append(obj("Label",[room, txt(text,fsize,tcolor,BOLD,textid)]))
    else:
        parts.append(label(text,fsize,tcolor,id=textid))
    return obj(name,comps,parts+(children or []))
# component ids
GAMEVIEW, GAMEGROUP = 300, 301
HOME, HOMEGROUP = 400, 401
COIN, COINGROUP = 500, 501
SETTING, SETGROUP = 600, 601
STARS = 700
# popups: each takes a block of 100 ids from 1100 on (1100 + 100 k: the popup, +1 its canvas group,
# +2 its panel, +3 its content group, the rest for its parts)
START, WIN, LOSE, REFILL, SHOP, QUIT, SETPOP, GIFT = 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800
LIVES = 900
GM = 950
HOLDER = 41
SHUFFLEBTN = 54

def game_view():
    boosters=[]
    for i,(name,op,countid,tagid) in enumerate([("Hammer","UseHammer",311,312),("Move","UseMove",313,314),("Shuffle","UseShuffle",315,316)]):
        badge=obj("Badge",[rt((44,44),(-8,-8),(1,1),pivot=(0.5,0.5)), img([0.85,0.2,0.25,1])],[label("1",26,WHITE,id=countid)])
        tag=obj("PriceTag",[rt((86,34),(0,-6),(0.5,0),pivot=(0.5,0.5)), img(GOLD)],[label("50",24,[0.13,0.17,0.3,1])],active=False)
        tag["id"]=tagid
        boosters.append(button(name+"Button",(150,84),(-170+170*i,36),NAVY[:3]+[0.92],name,24,[(GAMEVIEW,op)],amin=(0.5,0),pivot=(0.5,0),id=SHUFFLEBTN if name=="Shuffle" else None,children=[badge,tag],icon_name=name.lower()))
    goal=obj("Goal",[rt((220,56),(0,140),(0.5,0),pivot=(0.5,0),id=320), img([0.13,0.17,0.3,0.9])],[
        obj("Fill",[rt(stretch=True), img([0.95,0.75,0.25,1],id=321,type="Filled",fillMethod="Horizontal",fillAmount=0)]),
        label("0/0",30,WHITE,id=322)])
    level=obj("Level",[rt((150,56),(-185,140),(0.5,0),pivot=(0.5,0)), img(NAVY)],[label("Level 1",26,id=323)])
    pause=button("PauseButton",(150,56),(185,140),NAVY,"Pause",24,[(GAMEVIEW,"PauseGame"),(SETPOP,"InitView"),(SETPOP,"ShowView")],amin=(0.5,0),pivot=(0.5,0),icon_name="pause")
    arrow=obj("Level1Arrow",[rt((460,56),(0,326),(0.5,0),pivot=(0.5,0))],[
        obj("Label",[rt(stretch=True), txt("\u25B2 Drag a stack onto the board",28,[1,1,1,1])])],active=False)
    arrow["id"]=330
    return obj("GameView",[rt(stretch=True), {"type":"CanvasGroup","id":GAMEGROUP,"fields":{"alpha":0,"interactable":False,"blocksRaycasts":False}},
        {"type":"GameView","id":GAMEVIEW,"fields":{"canvasGroup":{"ref":GAMEGROUP},"levelTxt":{"ref":323},"goalTxt":{"ref":322},"goalValueBar":{"ref":321},
         "hammerGuidePanel":{"ref":341},"moveGuidePanel":{"ref":351},"hammerCountTxt":{"ref":311},"moveCountTxt":{"ref":313},"shuffleCountTxt":{"ref":315},
         "hammerPriceTag":{"ref":312},"movePriceTag":{"ref":314},"shufflePriceTag":{"ref":316},"lv1Arrow":{"ref":330}}}],
        [level,goal,pause]+boosters+[arrow])

def guide(name, tid, viewop, hint):
    return obj(name,[{"type":"Transform","id":tid}, rt((500,150),(0,540),(0.5,1),pivot=(0.5,1)), img([0.1,0.13,0.25,0.95])],[
        obj("Hint",[rt((480,60),(0,-14),(0.5,1),pivot=(0.5,1)), txt(hint,28)]),
        button("Cancel",(180,56),(0,14),[0.75,0.25,0.25,1],"Cancel",26,[(GAMEVIEW,viewop)],amin=(0.5,0),pivot=(0.5,0))])

def home_view():
    return obj("HomeView",[rt(stretch=True), {"type":"CanvasGroup","id":HOMEGROUP,"fields":{"alpha":1}},
        {"type":"HomeView","id":HOME,"fields":{"canvasGroup":{"ref":HOMEGROUP},"isShow":True,"currentLevelTxt":{"ref":410},"spinProgressTxt":{"ref":411},"spinProgressBar":{"ref":412},
         "onGameStarted":calls((HOME,"HideView"),(GAMEVIEW,"ShowView"))}}],[
        # Opaque: the level HUD and the board's scene behind it do not show through the home screen.
        obj("Backdrop",[rt(stretch=True), img([0.1,0.2,0.35,1], True)]),
        obj("Title",[rt((520,90),(0,-215),(0.5,1),pivot=(0.5,1)), txt("Hexa Stack",64,GOLD)]),
        obj("Level",[rt((400,70),(0,-320),(0.5,1),pivot=(0.5,1)), txt("Level 1",48,WHITE,id=410)]),
        button("PlayButton",(300,110),(0,-20),[0.2,0.7,0.3,1],"Play",56,[(HOME,"PlayGame")],role="button",icon_name="play"),
        obj("Wheel",[rt((300,120),(0,-190))],[
            obj("Caption",[rt((300,40),(0,0),(0.5,1),pivot=(0.5,1)), txt("Lucky wheel",28)]),
            obj("Bar",[rt((260,36),(0,-50),(0.5,1),pivot=(0.5,1)), img([0.13,0.17,0.3,1])],[
                obj("Fill",[rt(stretch=True), img(GOLD,id=412,type="Filled",fillMethod="Horizontal",fillAmount=0.2)]),
                label("1/5",26,WHITE,id=411)])]),
        button("SettingsButton",(150,70),(-170,40),NAVY,"Settings",22,[(HOME,"ShowSetting"),(SETTING,"ShowView")],amin=(0.5,0),pivot=(0.5,0),icon_name="gear"),
        button("QuestButton",(150,70),(0,40),NAVY,"Quests",22,[(HOME,"ShowQuest")],amin=(0.5,0),pivot=(0.5,0),icon_name="quest"),
        button("DailyButton",(150,70),(170,40),NAVY,"Daily",22,[(HOME,"ShowDaily")],amin=(0.5,0),pivot=(0.5,0),icon_name="gift"),
        button("LuckyWheelButton",(150,56),(0,-300),NAVY,"Spin",24,[(HOME,"ShowLuckyWheel")],icon_name="wheel")])

def coin_view():
    dev=[("Spend",  "OnButtonConsumePressed"),("+1","OnButtonGiveOnePressed"),("Fill","OnButtonFillPressed"),("\u221E 30m","OnButtonInfinitePressed"),("Max+1","OnButtonIncreaseMaxPressed"),("Reset","OnButtonResetPressed")]
    devbuttons=[button("Dev"+op[8:-7],(80,44),(-210+84*i,0),[0.4,0.15,0.45,0.95],t,18,[(COIN,op)]) for i,(t,op) in enumerate(dev)]
    devpanel=obj("DeveloperButtons",[rt((520,50),(0,-196),(0.5,1),pivot=(0.5,1))],devbuttons,active=False)
    devpanel["id"]=530
    coins=obj("Coins",[rt((230,60),(-135,-128),(0.5,1),pivot=(0.5,1),id=510), img(NAVY)],[
        obj("CoinIcon",[rt((44,44),(30,0),(0,0.5)), icon_img("coin")],[],),
        obj("CoinText",[rt((120,56),(112,0),(0,0.5)), txt("50",30,GOLD,id=512)]),
        button("MoreCoin",(44,44),(-28,0),[0.2,0.7,0.3,1],"",32,[(COIN,"MoreCoin"),(SHOP,"InitView"),(SHOP,"ShowView")],amin=(1,0.5),children=[obj("Plus",[rt((26,26)), icon_img("plus")])])])
    coins["children"][0]["components"][0]["id"]=511
    lives=obj("Lives",[rt((260,60),(120,-128),(0.5,1),pivot=(0.5,1),id=520), img(NAVY)],[
        obj("Heart",[rt((52,52),(30,0),(0,0.5)), icon_img("heart")],[label("5",24,WHITE,id=521)]),
        obj("Countdown",[rt((140,56),(126,0),(0,0.5)), txt("Full",28,WHITE,id=522)]),
        button("AddHeart",(44,44),(-28,0),[0.2,0.7,0.3,1],"",32,[(COIN,"ShowFillLives"),(REFILL,"InitView"),(REFILL,"ShowView")],amin=(1,0.5),id=None,children=[obj("Plus",[rt((26,26)), icon_img("plus")])])])
    lives["children"][2]["id"]=523
    return obj("CoinView",[rt(stretch=True), {"type":"CanvasGroup","id":COINGROUP,"fields":{"alpha":1,"blocksRaycasts":True}},
        {"type":"CoinView","id":COIN,"fields":{"canvasGroup":{"ref":COINGROUP},"isShow":True,"coinContent":{"ref":510},"lifeContent":{"ref":520},
         "coinTemplate":{"asset":"hexa/ui_coin"},"targetRoot":{"ref":511},"coinImage":{"ref":511},"coinTxt":{"ref":512},"heartTxt":{"ref":521},"heartFullTxt":{"ref":522},
         "addHeart":{"ref":523},"developerButtons":{"ref":530}}}],[coins,lives,devpanel])

def switch(name, y, op, onid, offid):
    on=obj("On",[rt(stretch=True), img([0.2,0.7,0.3,1])],[label("ON",26)]); on["id"]=onid
    off=obj("Off",[rt(stretch=True), img([0.45,0.45,0.5,1])],[label("OFF",26)],active=False); off["id"]=offid
    return obj(name,[rt((420,64),(0,y),(0.5,1),pivot=(0.5,1))],[
        obj("Caption",[rt((240,64),(-90,0))], [obj("Label",[rt(stretch=True), txt(name,30,WHITE,REG,None,"MiddleLeft")])]),
        obj("Switch",[rt((130,56),(140,0)), img([0,0,0,0.01],True), btn([(SETTING,op)])],[on,off])])

def setting_view():
    links=[("Rate","Rate"),("Contact us","ContactUs"),("Terms","Term"),("Privacy","Policy")]
    linkbtns=[button(t.replace(" ","")+"Button",(200,56),((-105 if i%2==0 else 105),-380-70*(i//2)),NAVY,t,24,[(SETTING,op)],amin=(0.5,1),pivot=(0.5,1)) for i,(t,op) in enumerate(links)]
    return obj("SettingView",[rt(stretch=True), {"type":"CanvasGroup","id":SETGROUP,"fields":{"alpha":0,"interactable":False,"blocksRaycasts":False}},
        {"type":"SettingView","id":SETTING,"fields":{"canvasGroup":{"ref":SETGROUP},"musicOn":{"ref":601+10},"musicOff":{"ref":612},"soundOn":{"ref":613},"soundOff":{"ref":614},
         "vibrationOn":{"ref":615},"vibrationOff":{"ref":616},
         "androidGameUrl":"https://www.puzzleparade.example/store","iosGameUrl":"https://www.puzzleparade.example/store-ios",
         "termUrl":"https://www.puzzleparade.example/terms","privacyUrl":"https://www.puzzleparade.example/privacy","contactUrl":"https://www.puzzleparade.example/contact"}}],[
        obj("Backdrop",[rt(stretch=True), img([0,0,0,0.6],True)]),
        obj("Panel",[rt((480,640),(0,0)), img([0.13,0.2,0.36,0.98],True)],[
            obj("Title",[rt((440,70),(0,-20),(0.5,1),pivot=(0.5,1)), txt("Settings",48,GOLD)]),
            switch("Music",-120,"ToggleMusic",611,612),
            switch("Sound",-200,"ToggleSound",613,614),
            switch("Vibration",-280,"ToggleHaptic",615,616)]+linkbtns+[
            button("QuitButton",(200,60),(-105,30),[0.75,0.25,0.25,1],"Quit",28,[(SETTING,"QuitGame")],amin=(0.5,0),pivot=(0.5,0)),
            button("CloseButton",(200,60),(105,30),[0.2,0.7,0.3,1],"Close",28,[(SETTING,"HideView")],amin=(0.5,0),pivot=(0.5,0))])])

# --- popups ---------------------------------------------------------------------------------------
RED=[0.75,0.25,0.25,1]; GREEN=[0.2,0.7,0.3,1]; PANEL=[0.13,0.2,0.36,0.98]; DIM=[0,0,0,0.6]
def popup(name, type, pid, size, parts, fields=None, backdrop=DIM, pos=(0,0)):
    """A popup as BasePopup wants it: a hidden full-screen group, a backdrop that takes the touches, the
    panel that scales (rootTrans) and its content group (contentGroup)."""
    f={"canvasGroup":{"ref":pid+1},"rootTrans":{"ref":pid+2},"contentGroup":{"ref":pid+3}}
    f.update(fields or {})
    return obj(name,[rt(stretch=True), {"type":"CanvasGroup","id":pid+1,"fields":{"alpha":0,"interactable":False,"blocksRaycasts":False}},
        {"type":type,"id":pid,"fields":f}],[
        obj("Backdrop",[rt(stretch=True), img(backdrop,True)]),
        obj("Panel",[rt(size,pos,id=pid+2), img(PANEL,True)],[
            obj("Content",[rt(stretch=True), {"type":"CanvasGroup","id":pid+3,"fields":{}}],parts)])])
def text_at(name, s, size, y, color=WHITE, id=None, w=440, h=60):
    return obj(name,[rt((w,h),(0,y),(0.5,1),pivot=(0.5,1)), txt(s,size,color,id=id)])
def close_button(target, y=30, x=0, op="HideView", text="Close"):
    return button("CloseButton",(200,60),(x,y),NAVY,text,28,[(target,op)],amin=(0.5,0),pivot=(0.5,0))

START_PANEL_RISE=150
def start_goal_panel():
    return popup("StartGoalPanel","StartGoalPanel",START,(420,260),[
        text_at("Level","Level 1",48,-30,GOLD,id=START+10),
        text_at("Caption","Clear the goal",28,-110),
        obj("Goal",[rt((200,64),(0,30),(0.5,0),pivot=(0.5,0)), img([0.95,0.75,0.25,1])],[label("30",40,[0.13,0.17,0.3,1],id=START+11)]),
        # What the player is told when the board is not the level's own (empty otherwise).
        obj("Notice",[rt((400,24),(0,4),(0.5,0),pivot=(0.5,0)), txt("",16,[1,0.75,0.7,1],REG,id=START+12)])],
        {"levelTxt":{"ref":START+10},"goalTxt":{"ref":START+11},"noticeTxt":{"ref":START+12}},backdrop=[0,0,0,0.01],
        # Over the new (still empty) board, clear of the first level's "Drag a stack" line below it.
        pos=(0,START_PANEL_RISE))

def win_popup():
    return popup("PopupWin","PopupWin",WIN,(460,560),[
        text_at("Title","Level complete!",44,-24,GOLD),
        text_at("Level","LEVEL 1",36,-90,id=WIN+10),
        obj("Goal",[rt((300,50),(0,-160),(0.5,1),pivot=(0.5,1))],[
            obj("Caption",[rt((180,50),(-50,0)), txt("Cleared",28,WHITE,REG)]),
            obj("Value",[rt((100,50),(90,0)), txt("30",32,GOLD,id=WIN+11)])]),
        obj("Reward",[rt((300,80),(0,-230),(0.5,1),pivot=(0.5,1)), img(NAVY)],[
            obj("CoinIcon",[rt((48,48),(-80,0)), icon_img("coin")]),
            obj("Value",[rt((140,70),(30,0)), txt("5",48,GOLD,id=WIN+12)])]),
        button("ClaimX2Button",(300,80),(0,130),[0.55,0.3,0.75,1],"",30,[(WIN,"ClaimX2")],amin=(0.5,0),pivot=(0.5,0),id=WIN+20,children=[
            obj("Caption",[rt((180,70),(-50,0)), txt("Ad: x2",30)]),
            obj("Value",[rt((100,70),(90,0)), txt("10",32,GOLD,id=WIN+13)])]),
        button("NextButton",(300,80),(0,30),GREEN,"Next",36,[(WIN,"NextLevel")],amin=(0.5,0),pivot=(0.5,0),id=WIN+21)],
        {"goalTxt":{"ref":WIN+11},"currentLevelTxt":{"ref":WIN+10},"rewardNonAdsTxt":{"ref":WIN+12},"rewardWithAdsTxt":{"ref":WIN+13},
         "nextBtn":{"ref":WIN+21},"x2ClaimBtn":{"ref":WIN+20}})

def lose_popup():
    offer=obj("Offer",[{"type":"Transform","id":LOSE+10}, rt((400,250),(0,110),(0.5,0),pivot=(0.5,0)), img(NAVY)],[
        text_at("Caption","Remove three stacks and go on",24,-14,WHITE,w=380,h=40),
        button("ContinueButton",(300,76),(0,96),GREEN,"",30,[(LOSE,"RetriveByCoin")],amin=(0.5,0),pivot=(0.5,0),children=[
            obj("Caption",[rt((170,70),(-50,0)), txt("Continue",30)]),
            obj("Price",[rt((110,70),(95,0)), txt("100",32,GOLD)])]),
        obj("ContinueAdButton",[rt((300,64),(0,18),(0.5,0),pivot=(0.5,0),id=LOSE+11), img([0.55,0.3,0.75,1],True), btn([(LOSE,"RetriveByAds")])],[label("Ad: continue",28)])])
    return popup("PopupLose","PopupLose",LOSE,(460,560),[
        text_at("Title","Out of space!",44,-24,GOLD),
        text_at("Caption","The board is full.",28,-90),
        offer,
        button("HomeButton",(300,70),(0,24),RED,"Home  (-1 life)",28,[(LOSE,"GoToHome")],amin=(0.5,0),pivot=(0.5,0))],
        {"offerTrans":{"ref":LOSE+10},"retriveAdsBtn":{"ref":LOSE+11}})

def refill_popup():
    return popup("PopupRefillLives","PopupRefillLives",REFILL,(440,440),[
        text_at("Title","More lives",44,-24,GOLD),
        text_at("Caption","Get one life now",28,-90,id=REFILL+10),
        button("RefillButton",(300,76),(0,210),GREEN,"",30,[(REFILL,"MoreLivesByCoin")],amin=(0.5,0),pivot=(0.5,0),children=[
            obj("Caption",[rt((170,70),(-50,0)), txt("+1 life",30)]),
            obj("Price",[rt((110,70),(95,0)), txt("150",32,GOLD)])]),
        obj("RefillAdButton",[rt((300,64),(0,124),(0.5,0),pivot=(0.5,0),id=REFILL+11), img([0.55,0.3,0.75,1],True), btn([(REFILL,"MoreLivesByAds")])],[label("Ad: +1 life",28)]),
        close_button(REFILL)],
        {"textTime":{"ref":REFILL+10},"moreLivesAdsBtn":{"ref":REFILL+11}})

def shop_popup():
    return popup("PopupMoreCoin","PopupMoreCoin",SHOP,(440,400),[
        text_at("Title","Coin shop",44,-24,GOLD),
        text_at("Caption","Win boards to earn coins",26,-100),
        button("MoreCoinButton",(300,76),(0,120),GREEN,"More coins",30,[(SHOP,"MoreCoins")],amin=(0.5,0),pivot=(0.5,0),id=SHOP+10),
        close_button(SHOP)],
        {"moreCoinBtn":{"ref":SHOP+10}})

def quit_popup():
    return popup("QuitGamePopup","QuitGamePopup",QUIT,(440,340),[
        text_at("Title","Leave the board?",40,-24,GOLD),
        text_at("Caption","Leaving costs one life.",28,-100),
        button("QuitButton",(180,64),(-100,30),RED,"Leave",30,[(QUIT,"BackToHome")],amin=(0.5,0),pivot=(0.5,0)),
        close_button(QUIT,x=100,text="Stay")])

def setting_popup():
    def sw(name, y, op, onid, offid):
        on=obj("On",[rt(stretch=True), img(GREEN)],[label("ON",26)]); on["id"]=onid
        off=obj("Off",[rt(stretch=True), img([0.45,0.45,0.5,1])],[label("OFF",26)],active=False); off["id"]=offid
        return obj(name,[rt((400,64),(0,y),(0.5,1),pivot=(0.5,1))],[
            obj("Caption",[rt((240,64),(-80,0))],[obj("Label",[rt(stretch=True), txt(name,30,WHITE,REG,None,"MiddleLeft")])]),
            obj("Switch",[rt((130,56),(130,0)), img([0,0,0,0.01],True), btn([(SETPOP,op)])],[on,off])])
    home=obj("HomeButton",[rt((180,60),(-100,30),(0.5,0),pivot=(0.5,0),id=SETPOP+20), img(RED,True),
        btn([(SETPOP,"BackToHome"),(QUIT,"InitView"),(QUIT,"ShowView")])],[label("Home",28)])
    return popup("PopupSetting","PopupSetting",SETPOP,(460,480),[
        text_at("Title","Paused",44,-20,GOLD),
        sw("Music",-110,"ToggleMusic",SETPOP+11,SETPOP+12),
        sw("Sound",-190,"ToggleSound",SETPOP+13,SETPOP+14),
        sw("Vibration",-270,"ToggleHaptic",SETPOP+15,SETPOP+16),
        home, close_button(SETPOP,x=100,text="Resume")],
        {"musicOn":{"ref":SETPOP+11},"musicOff":{"ref":SETPOP+12},"soundOn":{"ref":SETPOP+13},"soundOff":{"ref":SETPOP+14},
         "vibrationOn":{"ref":SETPOP+15},"vibrationOff":{"ref":SETPOP+16},"homeBtn":{"ref":SETPOP+20}})

def gift_popup():
    kinds=[("Coin","Coins","coin"),("Hammer","Hammer","hammer"),("Swap","Move","move"),("Shuffle","Shuffle","shuffle"),("Heart","Full lives","heart")]
    rows=[]; fields={}
    for i,(key,caption,color) in enumerate(kinds):
        gid, tid = GIFT+10+2*i, GIFT+11+2*i
        row=obj(key,[rt((360,56),(0,-100-62*i),(0.5,1),pivot=(0.5,1))],[
            obj("Icon",[rt((44,44),(-150,0)), icon_img(color)]),
            obj("Caption",[rt((180,56),(-30,0))],[obj("Label",[rt(stretch=True), txt(caption,28,WHITE,REG,None,"MiddleLeft")])]),
            obj("Value",[rt((100,56),(120,0)), txt("0",32,GOLD,id=tid)])],active=False)
        row["id"]=gid
        rows.append(row)
        fields["go"+key]={"ref":gid}; fields["text"+key]={"ref":tid}
    return popup("PopupQuestGiftReward","PopupQuestGiftReward",GIFT,(440,520),[text_at("Title","Gift!",48,-20,GOLD)]+rows+[
        button("ClaimButton",(240,70),(0,30),GREEN,"Claim",32,[(GIFT,"ClaimReward")],amin=(0.5,0),pivot=(0.5,0))],fields)

# The popups, in drawing order (later ones over earlier ones).
POPUPS=[start_goal_panel, win_popup, lose_popup, refill_popup, shop_popup, quit_popup, setting_popup, gift_popup]

def stars():
    return obj("FlyingStars",[rt(stretch=True), {"type":"FlyingStarRoot","id":STARS,"fields":{"starTemplate":{"asset":"hexa/ui_star"},"targetRoot":{"ref":320}}}])

ui=obj("HexaUI",[{"type":"Canvas","id":100,"fields":{"sortingOrder":20,"scaleMode":"ScaleWithScreenSize","screenMatchMode":"Expand","referenceResolution":[540,960]}},
    {"type":"Hexa.UIManager","fields":{"gameView":{"ref":GAMEVIEW},"homeView":{"ref":HOME},"coinView":{"ref":COIN},
        "popupWin":{"ref":WIN},"popupLose":{"ref":LOSE},"settingPopup":{"ref":SETPOP},"moreCoinPopup":{"ref":SHOP},"startGoalPanel":{"ref":START},
        "fillLivesPopup":{"ref":REFILL},"quitGamePopup":{"ref":QUIT},"questGiftReward":{"ref":GIFT}}}],
    [game_view(), home_view(), coin_view(), guide("HammerGuide",341,"CloseHammer","Tap a stack to smash it"),
     guide("MoveGuide",351,"CloseMove","Drag a stack to an empty cell"), setting_view()]+[make() for make in POPUPS]+[stars()])
ui["components"][1]["id"]=101

if __name__ == "__main__":
    import reward_views
    # The reward screens go under the gift popup, which a claimed quest gift opens.
    gift = [k for k, c in enumerate(ui["children"]) if c["name"] == "PopupQuestGiftReward"][0]
    ui["children"][gift:gift] = [reward_views.quest_popup(), reward_views.daily_popup(), reward_views.wheel_view(HOME)]
    reward_views.register_screens(ui["components"][1]["fields"])
    for child in ui["children"][1]["children"]:
        if child["name"] in reward_views.home_buttons(HOME):
            child["components"][2]["fields"]["onClick"] = calls(*reward_views.home_buttons(HOME)[child["name"]])
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "level.json")
    level = json.load(open(path))
    children = level["children"]
    for child in children:
        for component in child["components"]:
            if component["type"] == "Hexa.GameManager":
                reward_views.bind_game_manager(component["fields"])
    at = [k for k, c in enumerate(children) if c["name"] == "HexaUI"]
    if at:
        children[at[0]] = ui
    else:
        children.insert(len(children) - 1, ui)
    # The game manager opens the board's popups: the start-goal panel (and the game view's counters) on
    # each new board, the win popup once the win spin has ended, the lose popup a second after a loss.
    manager = [c for c in children if c["name"] == "GameManager"][0]["components"][0]["fields"]
    manager["onBoardStarted"] = calls((GAMEVIEW,"InitView"),(WIN,"HideView"),(START,"InitView"),(START,"ShowView"))
    manager["onWinSpinEnded"] = calls((WIN,"InitView"),(WIN,"ShowView"))
    manager["onLoseWaitEnded"] = calls((LOSE,"InitView"),(LOSE,"ShowView"))
    with open(path, "w") as out:
        out.write(json.dumps(level, ensure_ascii=False, indent=1) + "\n")
