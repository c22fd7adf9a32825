// The filter box: shows the figures and table rows whose text holds what is
// typed (a text of a dialog, a control id, a keyword, a file name), hides the
// others, and opens the list of texts of each figure it shows.
(function () {
  "use strict";
  var box = document.getElementById("filter");
  var status = document.getElementById("filter-status");
  if (!box) return;
  var items = Array.prototype.slice.call(document.querySelectorAll("figure, tr[data-filter]"));
  var texts = items.map(function (item) {
    var alts = Array.prototype.map.call(item.querySelectorAll("img[alt]"), function (img) { return img.alt; });
    return (item.textContent + " " + alts.join(" ")).toLowerCase();
  });
  function apply() {
    var wanted = box.value.trim().toLowerCase();
    var figures = 0, rows = 0;
    items.forEach(function (item, i) {
      var match = wanted === "" || texts[i].indexOf(wanted) >= 0;
      item.hidden = !match;
      var list = item.tagName === "FIGURE" ? item.querySelector("details") : null;
      if (list) list.open = match && wanted !== "";
      if (match && wanted !== "") {
        if (item.tagName === "FIGURE") figures++; else rows++;
        // A matching row of a closed table is shown with its table.
        for (var up = item.parentElement; up; up = up.parentElement)
          if (up.tagName === "DETAILS") up.open = true;
      }
    });
    // A group of figures with none shown goes with its heading.
    Array.prototype.forEach.call(document.querySelectorAll(".grid"), function (grid) {
      var empty = wanted !== "" && !grid.querySelector("figure:not([hidden])");
      grid.hidden = empty;
      var heading = grid.previousElementSibling;
      if (heading && heading.tagName === "H3") heading.hidden = empty;
    });
    status.textContent = wanted === "" ? "" : figures + " pictures, " + rows + " rows";
  }
  box.addEventListener("input", apply);
  if (box.value) apply();
})();
