// The game window from the keyboard, as on the desktop: Tab and Shift+Tab
// go through the cards on the board in reading order, then とりけし and
// もとにもどす; the arrows, Home and End move among the cards; Space or Enter
// is a left press, the menu key or Shift+F10 a right one, Escape is とりけし.
// Where the focus goes is the core's rule.

export class GameKeyboard {
  constructor(game, core, { cardPressed, label1Clicked, lblmotoClicked }) {
    this.game = game;
    this.core = core;
    this.cardPressed = cardPressed;
    this.label1Clicked = label1Clicked;
    this.lblmotoClicked = lblmotoClicked;
    // The ring shows the focus over the cards that lie on top of it, while
    // the keyboard is in use.
    this.ring = document.createElement('div');
    this.ring.className = 'focus-ring';
    this.ring.setAttribute('aria-hidden', 'true');
    this.ring.hidden = true;
    game.board.append(this.ring);
    game.board.addEventListener('pointerdown', () => this.showRing(false));
    game.board.addEventListener('focusin', () => this.placeRing());
    game.board.addEventListener('focusout', () => this.placeRing());
    this.keyboardInUse = false;
  }

  focusedCard() {
    const card = document.activeElement?.closest?.('.card');
    return card && this.game.board.contains(card) ? Number(card.dataset.card) : -1;
  }

  // After every handler: a focused card that left the board hands the focus
  // on to the card that takes its place.
  follow(state) {
    const focused = this.focusedCard();
    if (focused >= 0 && !state.lbl5[focused].onBoard) {
      const replacing = this.core.focus('replacing', focused);
      this.focus(replacing !== null ? this.game.cards[replacing] : this.game.lblmoto);
    }
    this.placeRing();
  }

  // Handles a key pressed while the game window is shown; whether it did.
  keyDown(event) {
    const card = this.focusedCard();
    const active = document.activeElement;
    const press = (button) => {
      // A key held down presses once.
      if (event.repeat) return;
      if (card >= 0) this.cardPressed(card, button);
      else if (button === 1 && active === this.game.label1) this.label1Clicked();
      else if (button === 1 && active === this.game.lblmoto) this.lblmotoClicked();
    };
    const go = (direction) => this.focusCard(card < 0 ? this.core.focus('first')
      : this.core.focus('inDirection', card, direction));
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
    if (!plain) return false;
    switch (event.key) {
      case 'Tab': this.step(!event.shiftKey); break;
      case 'ArrowLeft': go('left'); break;
      case 'ArrowRight': go('right'); break;
      case 'ArrowUp': go('up'); break;
      case 'ArrowDown': go('down'); break;
      case 'Home': this.focusCard(this.core.focus('first')); break;
      case 'End': this.focusCard(this.core.focus('last')); break;
      case ' ':
      case 'Enter': press(1); break;
      case 'ContextMenu': press(2); break;
      case 'F10':
        if (!event.shiftKey) return false;
        press(2);
        break;
      case 'Escape':
        if (!event.repeat) this.label1Clicked();
        break;
      default: return false;
    }
    event.preventDefault();
    this.showRing(true);
    return true;
  }

  step(forward) {
    const card = this.focusedCard();
    const active = document.activeElement;
    const { label1, lblmoto } = this.game;
    let to = null;
    let otherwise;
    if (forward) {
      if (card >= 0) [to, otherwise] = [this.core.focus('next', card), label1];
      else if (active === label1) otherwise = lblmoto;
      else [to, otherwise] = [this.core.focus('first'), label1];
    } else if (card >= 0) {
      [to, otherwise] = [this.core.focus('previous', card), lblmoto];
    } else if (active === lblmoto) {
      otherwise = label1;
    } else if (active === label1) {
      [to, otherwise] = [this.core.focus('last'), lblmoto];
    } else {
      otherwise = lblmoto;
    }
    this.focus(to !== null ? this.game.cards[to] : otherwise);
  }

  focusCard(card) {
    if (card !== null) this.focus(this.game.cards[card]);
  }

  focus(element) {
    element.focus({ preventScroll: true });
    this.placeRing();
  }

  showRing(keyboardInUse) {
    if (this.keyboardInUse === keyboardInUse) return;
    this.keyboardInUse = keyboardInUse;
    this.placeRing();
  }

  placeRing() {
    const card = this.focusedCard();
    const active = document.activeElement;
    const target = card >= 0 ? this.game.cards[card]
      : [this.game.label1, this.game.lblmoto].includes(active) ? active : null;
    const hidden = !this.keyboardInUse || !target || target.hidden;
    if (this.ring.hidden !== hidden) this.ring.hidden = hidden;
    if (hidden) return;
    for (const side of ['left', 'top', 'width', 'height'])
      if (this.ring.style[side] !== target.style[side]) this.ring.style[side] = target.style[side];
  }
}
