inherited F_Nota_Entrada_Detalhe_Item_Processos: TF_Nota_Entrada_Detalhe_Item_Processos
  Caption = 'Valores não retidos por Processos Administrativos/Judiciais'
  Width = 820
  Height = 360
  object qryItemProcesso: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = updItemProcesso
    SQL.Strings = (
      'select r.numero_processo, r.codigo_tipo_processo, t.descricao descricao_tipo_processo,'
      '       a.codigo_suspensao, a.codigo_indicativo_suspensao, s.descricao descricao_indicativo_suspensao,'
      '       a.data_decisao, p.valor, p.id_item_entrada_processo, p.Id_Reinf_Processo_Suspensao, p.tipo,'
      '       p.sequencial_item_entrada'
      '  from DURNA_FIS.reinf_processo r,'
      '       DURNA_FIS.reinf_processo_suspensao a,'
      '       DURNA_FIS.v_reinf_indicativo_suspensao s,'
      '       DURNA_MAT.item_entrada_processo p,'
      '       DURNA_FIS.v_reinf_tipo_processo t'
      ' where r.id_reinf_processo = a.id_reinf_processo'
      '   and a.codigo_indicativo_suspensao = s.codigo'
      '   and p.id_reinf_processo_suspensao = a.Id_Reinf_Processo_Suspensao'
      '   and r.codigo_tipo_processo = t.codigo (+)'
      '   and p.sequencial_item_entrada = :sequencial_item_entrada'
      '   and p.tipo = :tipo'
      '   and r.codigo_empresa in (select f.codigo_empresa'
      '                              from DURNA_FIS.filial f'
      '                             where f.codigo_empresa_filial = :codigo_empresa'
      '                               and f.coligada = 0'
      '                            union'
      '                            select e.codigo_empresa'
      '                              from DURNA_FIS.empresa e'
      '                             where e.codigo_empresa = :codigo_empresa'
      '                               and e.codigo_empresa not in (select f2.codigo_empresa_filial'
      '                                                              from DURNA_FIS.filial f2'
      '                                                             where f2.codigo_empresa <> f2.codigo_empresa_filial'
      '                                                               and f2.coligada = 0))'
      ' order by p.id_item_entrada_processo')
  end
  object updItemProcesso: TUpdateSQL
    ModifySQL.Strings = (
      'update DURNA_MAT.ITEM_ENTRADA_PROCESSO'
      '   set VALOR = :VALOR, ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO, TIPO = :TIPO,'
      '       SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA'
      ' where ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO')
    InsertSQL.Strings = (
      'insert into DURNA_MAT.ITEM_ENTRADA_PROCESSO'
      '  (VALOR, ID_ITEM_ENTRADA_PROCESSO, ID_REINF_PROCESSO_SUSPENSAO, TIPO, SEQUENCIAL_ITEM_ENTRADA)'
      'values'
      '  (:VALOR, :ID_ITEM_ENTRADA_PROCESSO, :ID_REINF_PROCESSO_SUSPENSAO, :TIPO, :SEQUENCIAL_ITEM_ENTRADA)')
    DeleteSQL.Strings = (
      'delete from DURNA_MAT.ITEM_ENTRADA_PROCESSO'
      ' where ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO')
  end
  object dsrItemProcesso: TDataSource
    DataSet = qryItemProcesso
  end
  inherited Panel_ToolBar: TPanel
    Width = 820
    inherited Panel_TopToolBar: TPanel
      Width = 820
      inherited ToolBar1: TToolBar
        Width = 820
        object b_add_obj_custo_empenho: TSpeedButton
          Width = 60
          Caption = 'Adiciona'
          Hint = 'Adiciona um processo'
          ShowHint = True
        end
        object b_exc_obj_custo_empenho: TSpeedButton
          Width = 60
          Caption = 'Exclui   '
          Hint = 'Exclui o processo corrente'
          ShowHint = True
        end
      end
    end
    inherited Bevel_Panel: TBevel
      Width = 820
    end
  end
  inherited Panel_Separator_1: TPanel
    Width = 820
  end
  object grdProcessosItemEntrada: TcxGrid
    Top = 48
    Width = 820
    Height = 312
    Align = alClient
    object grdProcessosItemEntradaDBTableView1: TcxGridDBTableView
      DataController.DataSource = dsrItemProcesso
      OptionsView.Footer = True
      OptionsView.GroupByBox = False
      DataController.Summary.FooterSummaryItems = <
        item
          Column = grdProcessosItemEntradaDBTableView1Column6
          Kind = skSum
          Format = 'R$ ,0.00'
        end>
      object grdProcessosItemEntradaDBTableView1Column1: TcxGridDBColumn
        Caption = 'Processo'
        Width = 170
        DataBinding.FieldName = 'numero_processo'
        Properties.Kind = pkButtonEdit
        Properties.ReadOnly = True
      end
      object grdProcessosItemEntradaDBTableView1Column2: TcxGridDBColumn
        Caption = 'Tipo'
        Width = 100
        DataBinding.FieldName = 'descricao_tipo_processo'
        Options.Editing = False
      end
      object grdProcessosItemEntradaDBTableView1Column3: TcxGridDBColumn
        Caption = 'Código Indicativo'
        Width = 100
        DataBinding.FieldName = 'codigo_suspensao'
        Options.Editing = False
      end
      object grdProcessosItemEntradaDBTableView1Column4: TcxGridDBColumn
        Caption = 'Indicativo de Suspensão'
        Width = 220
        DataBinding.FieldName = 'descricao_indicativo_suspensao'
        Options.Editing = False
      end
      object grdProcessosItemEntradaDBTableView1Column5: TcxGridDBColumn
        Caption = 'Data Decisão'
        Width = 90
        DataBinding.FieldName = 'data_decisao'
        Options.Editing = False
      end
      object grdProcessosItemEntradaDBTableView1Column6: TcxGridDBColumn
        Caption = 'Valor Retido'
        Width = 100
        DataBinding.FieldName = 'valor'
        Properties.Kind = pkCurrency
        Properties.DisplayFormat = 'R$ ,0.00'
      end
    end
    object grdProcessosItemEntradaLevel1: TcxGridLevel
      GridView = grdProcessosItemEntradaDBTableView1
    end
  end
end
