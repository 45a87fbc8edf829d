// The game window: the 64 cards with their shadows, the labels and the clock
// box, at the places the core's layout gives. It shows the state the core
// holds, touching only what a handler changed, and reports presses.
import { WindowFrame } from './window_frame.js';
import { place, cssColour } from './twip_scale.js';
import { ClockRaster } from './clock_raster.js';
import { spokenProblem, spokenStatus } from './card_speech.js';
import { cardCount } from './core.js';
import { applyFont, applyColours, linePitch } from './label_style.js';

export const boxBackground = 0xefefef;

export class GameWindow {
  constructor(root, core) {
    const layout = core.layout();
    this.layout = layout;
    this.frame = new WindowFrame(root, {
      id: 'form1', caption: 'ぱむろこゲーム', clientWidth: layout.client.width, clientHeight: layout.client.height,
    });
    const board = this.frame.client;
    board.classList.add('board');
    board.style.setProperty('--shadow', cssColour(layout.shadowColour));
    board.style.setProperty('--card-weight', layout.fonts.card.bold ? 'bold' : 'normal');
    this.board = board;
    this.cards = [];
    this.bottomShadows = [];
    this.rightShadows = [];
    this.shown = { cards: [], bottomShadows: [], rightShadows: [] };

    const card = (i) => {
      const element = document.createElement('div');
      element.className = 'label bordered card';
      element.dataset.card = String(i);
      element.setAttribute('role', 'button');
      element.tabIndex = -1;
      this.cards[i] = element;
      return element;
    };
    const shadow = (list, i, kind) => {
      const element = document.createElement('div');
      element.className = `shadow ${kind}`;
      element.setAttribute('aria-hidden', 'true');
      list[i] = element;
      return element;
    };
    const label = (id, className, text, role) => {
      const element = document.createElement('div');
      element.className = `label bordered ${className}`;
      element.id = id;
      element.textContent = text;
      if (role) element.setAttribute('role', role);
      return element;
    };

    // Children are stacked in the order they are added, the first at the
    // bottom. Card 0 lies under its own shadows, the bottom one uppermost;
    // every other card lies over its right shadow, which lies over its bottom one.
    board.append(card(0), shadow(this.rightShadows, 0, 'right'), shadow(this.bottomShadows, 0, 'bottom'));
    this.label1 = label('label1', 'label1', 'とりけし', 'button');
    this.lbltyuui = label('lbltyuui', 'lbltyuui', '');
    this.lbltyuui.hidden = true;
    // The blinking label is for the eyes; a screen reader hears the warning
    // once, from its first showing to the blink's end, through an alert of
    // its own.
    this.lbltyuui.setAttribute('aria-hidden', 'true');
    this.warningAlert = document.createElement('div');
    this.warningAlert.id = 'warning-alert';
    this.warningAlert.className = 'unseen';
    this.warningAlert.setAttribute('role', 'alert');
    this.warningAlert.hidden = true;
    this.lblmoto = label('lblmoto', 'lblmoto', 'もとにもどす', 'button');
    board.append(this.label1, this.lbltyuui, this.lblmoto);
    applyColours(this.label1, layout.colours.label1);
    applyColours(this.lbltyuui, layout.colours.lbltyuui);
    applyColours(this.lblmoto, layout.colours.lblmoto);
    for (let i = 1; i < cardCount; ++i)
      board.append(shadow(this.bottomShadows, i, 'bottom'), shadow(this.rightShadows, i, 'right'), card(i));
    this.lbltime = label('lbltime', 'lbltime', '');
    this.pictokei = document.createElement('canvas');
    this.pictokei.id = 'pictokei';
    this.pictokei.setAttribute('role', 'img');
    this.pictokei.setAttribute('aria-roledescription', 'ストップウオッチ');
    this.pictokei.setAttribute('aria-label', '00:00');
    board.append(this.lbltime, this.pictokei, this.warningAlert);
    applyColours(this.lbltime, layout.colours.lbltime);
    for (const button of [this.label1, this.lblmoto]) button.tabIndex = -1;
    this.raster = new ClockRaster(this.pictokei, core);
  }

  get element() {
    return this.frame.element;
  }

  // Places and sizes everything at the scale that fits the viewport.
  fit(width, height, dpr) {
    const scale = this.frame.fit(width, height, dpr);
    this.scale = scale;
    const border = `${scale.borderPx()}px`;
    for (const element of this.board.querySelectorAll('.bordered')) element.style.borderWidth = border;
    const l = this.layout;
    // A label without a font of its own shows the window's.
    for (const [label, place_, font] of [[this.label1, l.label1, l.fonts.label1], [this.lbltyuui, l.lbltyuui, l.fonts.form1],
      [this.lblmoto, l.lblmoto, l.fonts.form1], [this.lbltime, l.lbltime, l.fonts.lbltime]]) {
      place(label, scale.rect(place_));
      applyFont(label, font, scale);
    }
    const cardFont = l.fonts.card;
    this.board.style.setProperty('--card-font', `${scale.fontPx(cardFont.points)}px`);
    this.board.style.setProperty('--card-line', `${scale.fontPx(cardFont.points) * linePitch}px`);
    for (let i = 0; i < cardCount; ++i) {
      this.placeCard(i);
      this.placeShadow(this.bottomShadows[i], this.bottomShadowPlace(i));
      this.placeShadow(this.rightShadows[i], this.rightShadowPlace(i));
    }
    const clock = scale.rect(l.pictokei);
    place(this.pictokei, clock);
    this.raster.reset(Math.round(clock.width * dpr), Math.round(clock.height * dpr), scale.devicePixelsPerTwip(),
      boxBackground);
    return scale;
  }

  cardPlace(i) {
    const card = this.shown.cards[i];
    return { left: this.layout.cardLeft[i], top: card ? card.top : 0, width: this.layout.cardWidth,
      height: card ? card.height : 0 };
  }

  bottomShadowPlace(i) {
    const shadow = this.shown.bottomShadows[i];
    return { left: this.layout.cardLeft[i], top: shadow ? shadow.top : 0, width: this.layout.cardWidth,
      height: this.layout.bottomShadowHeight };
  }

  rightShadowPlace(i) {
    const shadow = this.shown.rightShadows[i];
    return { left: this.layout.rightShadowLeft[i], top: shadow ? shadow.top : 0,
      width: this.layout.rightShadowWidth, height: this.layout.rightShadowHeight };
  }

  placeCard(i) {
    if (this.scale) place(this.cards[i], this.scale.rect(this.cardPlace(i)));
  }

  placeShadow(element, rect) {
    if (this.scale) place(element, this.scale.rect(rect));
  }

  // Everything, as after loading.
  showState(state) {
    const all = new Array(cardCount).fill(true);
    this.showChanges(state, {
      cards: all, bottomShadows: all, rightShadows: all, warningLabel: true, timeLabel: true, clockBox: false,
    });
  }

  showChanges(state, changes) {
    for (let i = 0; i < cardCount; ++i) {
      if (changes.cards[i]) this.showCard(i, state.lbl5[i]);
      if (changes.bottomShadows[i]) this.showShadow(i, 'bottomShadows', state.kage1[i]);
      if (changes.rightShadows[i]) this.showShadow(i, 'rightShadows', state.kage2[i]);
    }
    // Taking a pair frees its neighbours, whose state a screen reader tells.
    if (changes.cards.some(Boolean)) this.describeCards(state);
    if (changes.warningLabel) {
      this.lbltyuui.textContent = state.lbltyuui.caption;
      this.lbltyuui.hidden = !state.lbltyuui.visible;
    }
    const alerting = state.form1.timer2Enabled && (state.lbltyuui.visible || !this.warningAlert.hidden);
    if (alerting && this.warningAlert.hidden) this.warningAlert.textContent = state.lbltyuui.caption;
    if (alerting === this.warningAlert.hidden) this.warningAlert.hidden = !alerting;
    if (changes.timeLabel) {
      this.lbltime.textContent = state.lbltime.caption;
      this.pictokei.setAttribute('aria-label', state.lbltime.caption || '00:00');
    }
    if (this.pictokei.hidden === state.form1.pictokeiVisible) this.pictokei.hidden = !state.form1.pictokeiVisible;
    if (changes.clockBox) this.raster.show(state.clockPainted);
  }

  showCard(i, card) {
    const element = this.cards[i];
    const before = this.shown.cards[i];
    this.shown.cards[i] = card;
    if (!before || before.top !== card.top || before.height !== card.height) this.placeCard(i);
    if (!before || before.caption !== card.caption) {
      element.textContent = card.caption;
      element.setAttribute('aria-label', spokenProblem(card.caption));
    }
    if (!before || before.background !== card.background) element.style.backgroundColor = cssColour(card.background);
    if (!before || before.textColour !== card.textColour) element.style.color = cssColour(card.textColour);
    if (!before || before.visible !== card.visible) element.hidden = !card.visible;
    // A card that cannot be seen, under others or flying away, is not
    // reported as showing.
    if (!before || before.onBoard !== card.onBoard) {
      if (card.onBoard) element.removeAttribute('aria-hidden');
      else element.setAttribute('aria-hidden', 'true');
    }
  }

  showShadow(i, kind, shadow) {
    const element = this[kind][i];
    const before = this.shown[kind][i];
    this.shown[kind][i] = shadow;
    if (!before || before.top !== shadow.top)
      this.placeShadow(element, kind === 'bottomShadows' ? this.bottomShadowPlace(i) : this.rightShadowPlace(i));
    if (!before || before.visible !== shadow.visible) element.hidden = !shadow.visible;
  }

  describeCards(state) {
    for (let i = 0; i < cardCount; ++i) {
      const status = spokenStatus(state.lbl5[i].status);
      if (this.cards[i].getAttribute('aria-description') !== status) this.cards[i].setAttribute('aria-description', status);
    }
  }
}
