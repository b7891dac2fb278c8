# Bash completion for sorvan-cli: its commands and options, port numbers, file names, and after
# "send" (and "export --config") the names of the frames in the configuration given with --config.
#
#   source tools/completion/sorvan-cli.bash
#
# Frame names come from "sorvan-cli list --frame-names FILE", run as the sorvan-cli being
# completed. They are matched and quoted here, never evaluated, since a file may hold any name.

_sorvan_cli_options() {
  case $1 in
    encode) echo "--bit --settle --ask --fsk --bounce --jitter --glitch --name --json --help" ;;
    export)
      echo "--vcd --config --record --bit --settle --ask --fsk --bounce --jitter --glitch --name --help"
      ;;
    list) echo "--json --frame-names --help" ;;
    convert) echo "--help" ;;
    send) echo "--port --device --config --record --repeat --interval --help" ;;
    query) echo "--port --device --json --help" ;;
  esac
}

# The value given to --config on the line so far ("--config FILE" or "--config=FILE").
_sorvan_cli_config() {
  local i word config=
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if [[ $word == --config ]]; then
      config=${COMP_WORDS[i + 1]}
      [[ $config == = ]] && config=${COMP_WORDS[i + 2]}
    elif [[ $word == --config=?* ]]; then
      config=${word#--config=}
    fi
  done
  [[ $config == "~/"* ]] && config=$HOME/${config#"~/"}
  printf '%s' "$config"
}

_sorvan_cli_frame_names() {
  local tool=$1 typed=$2 config name
  config=$(_sorvan_cli_config)
  [[ -n $config && -r $config ]] || return
  typed=${typed//\\/}
  while IFS= read -r name; do
    [[ $name == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
  done < <("$tool" list --frame-names -- "$config" 2>/dev/null)
}

_sorvan_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local tool=${COMP_WORDS[0]} command=${COMP_WORDS[1]}
  COMPREPLY=()
  # Bash splits "--port=3" at '=': the value's option is then two words back.
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = ]]; then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi
  if ((COMP_CWORD == 1)); then
    mapfile -t COMPREPLY < <(compgen -W "encode export list convert send query --help --version" -- "$cur")
    return
  fi
  case $prev in
    --config | --device | --log | --link | --vcd) return ;;  # a file: the default completion
    --port)
      mapfile -t COMPREPLY < <(compgen -W "1 2 3 4 5 6 7 8 9 10 11 12" -- "$cur")
      return
      ;;
    --bit | --settle | --bounce | --jitter | --glitch | --name | --record | --repeat | --interval)
      compopt +o default 2>/dev/null  # a value to type, not a file
      return
      ;;
  esac
  local options
  options=$(_sorvan_cli_options "$command")
  [[ -n $options ]] || return
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
  elif [[ $command == send || ($command == export && -n $(_sorvan_cli_config)) ]]; then
    compopt +o default 2>/dev/null
    _sorvan_cli_frame_names "$tool" "$cur"
  elif [[ $command == encode || $command == export ]]; then
    compopt +o default 2>/dev/null  # CONTENT is typed
  fi
}

complete -o default -F _sorvan_cli sorvan-cli
