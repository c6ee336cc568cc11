// The peer's side of the comparison: the same 5000 days of the Sun's events (rise, transit, set and
// the night and dusk limits of astronomical twilight) and of the Moon's (rise, transit, set) at
// London, computed with astronomy-engine and printed as CSV like noctigram-batch events.
//   node events.js MODULE_DIR FIRST_DATE DAYS
const Astronomy = require(process.argv[2] + '/node_modules/astronomy-engine');

const observer = new Astronomy.Observer(51.5, -0.12, 0);
const first = new Date(process.argv[3] + 'T12:00:00Z'); // a night line runs from noon to noon
const days = Number(process.argv[4]);

const cell = (event) => (event ? event.date.toISOString().slice(0, 19) + 'Z' : 'down');
const lines = [];
for (let day = 0; day < days; ++day) {
    const noon = Astronomy.MakeTime(new Date(first.getTime() + day * 86400000));
    const rise = (body) => Astronomy.SearchRiseSet(body, observer, +1, noon, 1);
    const set = (body) => Astronomy.SearchRiseSet(body, observer, -1, noon, 1);
    const transit = (body) => Astronomy.SearchHourAngle(body, observer, 0, noon, +1).time;
    const below = (altitude) => Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, -1, noon, 1, altitude);
    const above = (altitude) => Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, +1, noon, 1, altitude);
    lines.push(['sun', day, cell(rise(Astronomy.Body.Sun)), cell({date: transit(Astronomy.Body.Sun).date}),
                cell(set(Astronomy.Body.Sun)), cell(below(-18)), cell(above(-18)), cell(below(-12)),
                cell(above(-12))].join(','));
    lines.push(['moon', day, cell(rise(Astronomy.Body.Moon)), cell({date: transit(Astronomy.Body.Moon).date}),
                cell(set(Astronomy.Body.Moon))].join(','));
}
process.stdout.write(lines.join('\n') + '\n');
